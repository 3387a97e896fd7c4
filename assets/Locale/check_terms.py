#!/usr/bin/env python3
"""Checks that the terms are complete and consistent, and that every term named in the game's code exists."""

import re
import sys

sys.dont_write_bytecode = True
from term_source import EDITIONS, FOLDER, read_entries, read_languages, terms_of  # noqa: E402

PROJECT = FOLDER.parent.parent
CODE_FOLDERS = ("app", "editions", "network", "scenes", "ui")
CODE_SUFFIXES = (".cpp", ".h", ".qml")
ANSWERED_BY_CULTURE = {"misc.dayMonthFormat", "misc.shortTimeFormat"}

PLACEHOLDER = re.compile(r"\{\d+(?::[^}]*)?\}")
TAG = re.compile(r"<[^<>]+>")
COMMENT_OR_LITERAL = re.compile(
    r"""//[^\n]*|/\*.*?\*/|R"\(.*?\)"|'(?:\\.|[^'\\\n])'|(["'`])((?:\\.|(?!\1)[^\\\n])*)\1""", re.DOTALL
)
DOTTED = re.compile(r"(\w+)\.[\w.]*")
FILE_NAME = re.compile(r"\.(csv|h|json|png|qml|svg|wav)$")
LOOKUP = re.compile(r"(\b(Get)?Term\(|\bTerms\.t\(|\bLocalizedText\s*\{[^{}]*\bkey:)\s*(QStringLiteral\(|u)?$")
INTERPOLATION = re.compile(r"%\d|\$?\{")
CONTINUED = re.compile(r"(_qs|\))?\s*\+")
LOOK_BEHIND = 160


def definition_faults(entries, languages):
    seen = {}
    for entry in entries:
        name = f"{entry.file}: {entry.key}" + (f"@{entry.edition}" if entry.edition else "")
        if entry.edition and entry.edition not in EDITIONS:
            yield f"{name} names no edition"
        if (earlier := seen.setdefault((entry.key, entry.edition), entry)) is not entry:
            yield f"{name} is also defined in {earlier.file}"
        if len(entry.texts) != len(languages) or not all(entry.texts):
            yield f"{name} needs one text for each of {', '.join(languages)}"
            continue
        for language, text in zip(languages[1:], entry.texts[1:]):
            for what, pattern in (("placeholders", PLACEHOLDER), ("tags", TAG)):
                if set(pattern.findall(text)) != set(pattern.findall(entry.texts[0])):
                    yield f"{name} has other {what} in {language} than in English"
    for edition in EDITIONS:
        for key in sorted({entry.key for entry in entries} - terms_of(edition, entries).keys()):
            yield f"{key} has no wording for {edition}"


def undefined_terms(code, keys):
    """Yields the line and text of each literal that is looked up, or looks like a term id, and is not defined."""
    roots = {key.partition(".")[0] for key in keys if "." in key} | {"game", "misc"}
    for token in COMMENT_OR_LITERAL.finditer(code):
        if not token[2]:
            continue
        text, *interpolated = INTERPOLATION.split(token[2], maxsplit=1)
        before = code[max(0, token.start() - LOOK_BEHIND) : token.start()]
        dotted = DOTTED.fullmatch(text)
        if not LOOKUP.search(before) and not (dotted and dotted[1] in roots and not FILE_NAME.search(text)):
            continue
        is_beginning = (
            interpolated
            or text.endswith((".", "_"))
            or CONTINUED.match(code, token.end())
            or re.search(r"[Pp]refix\w*\s*[=:][^;:]*$", before)
        )
        if text not in keys and not (is_beginning and any(key.startswith(text) for key in keys)):
            yield code.count("\n", 0, token.start()) + 1, token[2]


def usage_faults(keys):
    for path in sorted(path for folder in CODE_FOLDERS for path in (PROJECT / folder).rglob("*")):
        if path.suffix in CODE_SUFFIXES:
            for line, text in undefined_terms(path.read_text(encoding="utf-8"), keys):
                yield f"{path.relative_to(PROJECT)}:{line}: {text} is not defined"


def main():
    entries = read_entries()
    keys = {entry.key for entry in entries} | ANSWERED_BY_CULTURE
    faults = [*definition_faults(entries, read_languages()), *usage_faults(keys)]
    print("\n".join(faults) or f"{len(keys)} terms are in order.")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
