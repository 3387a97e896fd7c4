#!/usr/bin/env python3
"""Writes each edition's language list and packs below the given folder."""

import json
import shutil
import sys
from pathlib import Path

from term_source import EDITIONS, LANGUAGE_LIST, read_entries, read_languages, terms_of


def main(output):
    entries = read_entries()
    for edition in EDITIONS:
        folder = output / edition
        folder.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(LANGUAGE_LIST, folder / LANGUAGE_LIST.name)
        terms = terms_of(edition, entries)
        for column, language in enumerate(read_languages()):
            pack = {key: texts[column] for key, texts in terms.items() if column < len(texts)}
            text = json.dumps(pack, ensure_ascii=False, indent=1, sort_keys=True)
            (folder / f"{language}.json").write_text(text + "\n", encoding="utf-8")


if __name__ == "__main__":
    main(Path(sys.argv[1]))
