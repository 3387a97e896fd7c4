"""Reads the term source: the language list and terms/*.json."""

import csv
import json
import sys
from pathlib import Path
from typing import NamedTuple

FOLDER = Path(__file__).resolve().parent
LANGUAGE_LIST = FOLDER / "iso_codes.csv"
EDITIONS = ("Tirn", "Talsena", "Drovaline")


class Entry(NamedTuple):
    file: str
    key: str
    edition: str  # empty for the wording that the editions share
    texts: list  # one per language


def read_languages():
    return [code for code, _ in csv.reader(LANGUAGE_LIST.read_text(encoding="utf-8").splitlines())]


def read_entries():
    entries = []
    for path in sorted((FOLDER / "terms").glob("*.json")):
        try:
            members = json.loads(path.read_text(encoding="utf-8"), object_pairs_hook=list)
        except json.JSONDecodeError as failure:
            sys.exit(f"{path}:{failure.lineno}: error: {failure.msg}")
        for name, texts in members:
            if not isinstance(texts, list) or not all(isinstance(text, str) for text in texts):
                sys.exit(f"{path}: error: {name} is not a list of texts")
            key, _, edition = name.partition("@")
            entries.append(Entry(path.name, key, edition, texts))
    return entries


def terms_of(edition, entries):
    """Term id -> texts, with the edition's own wording in place of the shared one."""
    shared = {entry.key: entry.texts for entry in entries if not entry.edition}
    return shared | {entry.key: entry.texts for entry in entries if entry.edition == edition}
