"""docs/puzzles.md covers every puzzle whose solution the game keeps as data: each dial lock,
press order and set in scenes/MAPLEATTIC/22_puzzles.json has its row, with where it is, its
solution, its clue and (where its table has the column) its gate; and a dial lock's row says
the solution the data holds, read through the pictures its row names."""
import os
import re
import sys
import unittest

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(REPO, "tools"))
from art import scene_text  # noqa: E402

PUZZLES = os.path.join(REPO, "scenes/MAPLEATTIC/22_puzzles.json")
DOC = os.path.join(REPO, "docs/puzzles.md")


def puzzle_data(path=PUZZLES):
    """{component type: {puzzle name: solution}} of the puzzle data's one object."""
    data = {}
    for obj in scene_text.load(path)["objects"]:
        for component in obj.get("components", []):
            tables = [v for k, v in component.items() if k != "type" and isinstance(v, dict)]
            data[component["type"]] = {name: value for table in tables for name, value in table.items()}
    return data


def doc_tables(text):
    """Every table of the document: (heading, header cells, rows of cells, line of each row)."""
    tables, heading, current = [], "", None
    for number, line in enumerate(text.split("\n"), start=1):
        if line.startswith("#"):
            heading = line.lstrip("#").strip()
        if not line.startswith("|"):
            current = None
            continue
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        if current is None:
            current = {"heading": heading, "header": cells, "rows": []}
            tables.append(current)
        elif not all(re.fullmatch(r":?-+:?", c) for c in cells):
            current["rows"].append((number, dict(zip(current["header"], cells))))
    return tables


def names_the_puzzle(first_cell, name):
    """A row is a puzzle's when its first cell is the name, or ends with it in brackets."""
    return first_cell == name or first_cell.endswith(f"({name})")


def rows_of(tables, name):
    return [(t, number, row) for t in tables for number, row in t["rows"]
            if names_the_puzzle(row[t["header"][0]], name)]


# How a dial lock's "Pictures" cell numbers its pictures from 0, as a reader of the row does.
def picture_words(pictures):
    m = re.fullmatch(r"digits (\d)-(\d)", pictures)
    if m:
        first = int(m.group(1))
        return lambda v: str(v + first)
    if pictures == "letters":
        return lambda v: chr(ord("A") + v)
    if pictures == "clock faces":
        return lambda v: str(v + 1)
    words = [w.strip() for w in pictures.split(",")]
    return lambda v: words[v] if v < len(words) else f"picture {v}"


def solution_words(solution, pictures):
    """The words of a Solution cell that name pictures: numbers for digits and clocks, capital
    letters for letters, the picture names otherwise."""
    words = re.findall(r"[A-Za-z]+|\d+", solution)
    if pictures.startswith("digits") or pictures == "clock faces":
        return [w for w in words if w.isdigit()]
    if pictures == "letters":
        return [w for w in words if len(w) == 1 and w.isupper()]
    names = {w.strip() for w in pictures.split(",")}
    return [w for w in words if w in names]


class PuzzlesDocument(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.data = puzzle_data()
        with open(DOC, encoding="utf-8") as fh:
            cls.tables = doc_tables(fh.read())

    def test_the_data_holds_puzzles(self):
        # A reader that found nothing would let every other check pass.
        self.assertIn("DialLockTargets", self.data)
        self.assertIn("PressOrders", self.data)
        self.assertTrue(all(self.data.values()), self.data)

    def test_every_puzzle_has_a_full_row(self):
        # Other tables (the hint pages) may name a puzzle too; one of the puzzle tables must.
        puzzle_tables = [t for t in self.tables if {"Where", "Solution", "Clue"} <= set(t["header"])]
        for kind, puzzles in self.data.items():
            for name in puzzles:
                with self.subTest(kind=kind, puzzle=name):
                    rows = rows_of(puzzle_tables, name)
                    self.assertTrue(rows, f"docs/puzzles.md has no row for {kind} '{name}' "
                                          f"(first cell '{name}' or '... ({name})') in a table of "
                                          f"puzzles (Where, Solution, Clue)")
                    for table, number, row in rows:
                        needed = ["Where", "Solution", "Clue"] + (["Gate"] if "Gate" in table["header"] else [])
                        for column in needed:
                            self.assertTrue(row.get(column), f"docs/puzzles.md:{number}: '{name}' says nothing under {column}")

    def test_kinds_sit_in_their_own_tables(self):
        for kind, heading in (("DialLockTargets", "Dial locks"), ("PressOrders", "Press orders")):
            for name in self.data[kind]:
                with self.subTest(kind=kind, puzzle=name):
                    self.assertTrue(any(t["heading"] == heading for t, _, _ in rows_of(self.tables, name)),
                                    f"'{name}' has no row under '## {heading}'")

    def test_each_dial_lock_row_says_the_solution_the_data_holds(self):
        for name, target in self.data["DialLockTargets"].items():
            for table, number, row in rows_of(self.tables, name):
                if "Pictures" not in row:
                    continue
                with self.subTest(lock=name, line=number):
                    word = picture_words(row["Pictures"])
                    self.assertEqual(solution_words(row["Solution"], row["Pictures"]), [word(v) for v in target],
                                     f"docs/puzzles.md:{number}: the solution of {name} is not what "
                                     f"22_puzzles.json holds")


class ReadingTheDocument(unittest.TestCase):
    """The reading itself, on a small document: a wrong row is caught."""

    DOC = "\n".join([
        "## Dial locks",
        "",
        "| Lock | Where | Pictures | Solution | Clue | Gate |",
        "|---|---|---|---|---|---|",
        "| XY | a drawer | red, blue | blue red | the tulips | none |",
        "| DG | a door | digits 1-9 | 5 2 | the book | |",
        "",
        "## The cabin",
        "",
        "| Puzzle | Where | Solution | Clue | Hint page |",
        "|---|---|---|---|---|",
        "| Candles (candles) | the shelf | 2, 3 | the painting | 24 |",
    ])

    def test_rows_are_found_by_name_or_bracketed_name_and_not_by_part_of_a_word(self):
        tables = doc_tables(self.DOC)
        self.assertEqual([n for _, n, _ in rows_of(tables, "XY")], [5])
        self.assertEqual([n for _, n, _ in rows_of(tables, "candles")], [12])
        self.assertEqual(rows_of(tables, "X"), [])
        self.assertEqual(rows_of(tables, "Candles"), [])

    def test_an_empty_gate_shows(self):
        row = rows_of(doc_tables(self.DOC), "DG")[0][2]
        self.assertEqual(row["Gate"], "")

    def test_solutions_read_through_the_pictures(self):
        self.assertEqual(solution_words("blue red red", "red, blue"), ["blue", "red", "red"])
        self.assertEqual(picture_words("red, blue")(1), "blue")
        self.assertEqual(solution_words("2, 7 and 11 o'clock", "clock faces"), ["2", "7", "11"])
        self.assertEqual(picture_words("clock faces")(10), "11")
        self.assertEqual(solution_words("P I Z Z A S", "letters"), list("PIZZAS"))
        self.assertEqual(picture_words("letters")(25), "Z")
        self.assertEqual(picture_words("digits 0-9")(0), "0")
        self.assertEqual(picture_words("digits 1-9")(0), "1")


if __name__ == "__main__":
    unittest.main()
