"""The term check must find what it is there to find."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "assets" / "Locale"))
from check_terms import definition_faults, undefined_terms  # noqa: E402
from term_source import Entry  # noqa: E402


class TermCheckTest(unittest.TestCase):
    def test_undefined_terms_in_code(self):
        cases = {
            'Term("misc.ok"); u"misc.line"_qs + n; "misc."; kLinePrefix = "misc.line"; "misc.line{0}"': [],
            '// "misc.gone"\nLoad("game.svg"); key: "order"; "shop.example"': [],
            'Show("https://a.example", "misc.gone")': ["misc.gone"],
            "if (c == '\"') Show(\"misc.line\");": ["misc.line"],
            'GetTerm(\n    QStringLiteral("Finals"))': ["Finals"],
            'LocalizedText { id: label; key: "typo.ok" }': ["typo.ok"],
            "Terms.t(on ? 'misc.ok' : `game.off${n}`)": ["game.off${n}"],
        }
        for code, expected in cases.items():
            with self.subTest(code):
                self.assertEqual([text for _, text in undefined_terms(code, {"misc.ok", "misc.line0"})], expected)

    def test_faulty_definitions(self):
        cases = {
            "one text for each": [("", ["a"])],
            "other placeholders": [("", ["{0} of {1}", "{0} von {0}"])],
            "other tags": [("", ["<b>a", "a"])],
            "also defined": [("", ["a", "b"]), ("", ["a", "b"])],
            "names no edition": [("", ["a", "b"]), ("Golf", ["a", "b"])],
            "no wording for Drovaline": [("Tirn", ["a", "b"]), ("Talsena", ["a", "b"])],
        }
        for expected, definitions in cases.items():
            with self.subTest(expected):
                entries = [Entry("a.json", "misc.a", edition, texts) for edition, texts in definitions]
                (fault,) = definition_faults(entries, ["en", "de"])
                self.assertIn(expected, fault)


unittest.main()
