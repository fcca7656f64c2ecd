"""Reads a scene file's text as the game's loader does: JSON with // and /* */ comments.

One tokeniser serves every tool that reads or edits scene files, so that a quote, a brace or
a URL inside a comment or a string is never taken for structure. `parse` gives a small tree
whose every value keeps the span of its bytes in the text, so that an edit can replace exactly
one value and leave every other byte of the file as it was.
"""
import json


class SceneTextError(Exception):
    pass


PUNCT = "{}[]:,"


def line_of(text, pos):
    return text.count("\n", 0, pos) + 1


def tokens(text, where="scene file"):
    """(kind, start, end) of each token: "str" (with its quotes), "punct", or "atom" (a
    number, true, false or null); white space and comments are passed over."""
    i, n = 0, len(text)
    while i < n:
        ch = text[i]
        if ch in " \t\r\n":
            i += 1
        elif text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            if j < 0:
                raise SceneTextError(f"{where}:{line_of(text, i)}: a /* comment is never closed")
            i = j + 2
        elif ch == '"':
            j = i + 1
            while True:
                if j >= n or text[j] == "\n":
                    raise SceneTextError(f"{where}:{line_of(text, i)}: a string is never closed")
                if text[j] == "\\":
                    j += 2
                elif text[j] == '"':
                    break
                else:
                    j += 1
            yield ("str", i, j + 1)
            i = j + 1
        elif ch in PUNCT:
            yield ("punct", i, i + 1)
            i += 1
        else:
            j = i
            while j < n and text[j] not in PUNCT and text[j] not in " \t\r\n\"/":
                j += 1
            if j == i:
                raise SceneTextError(f"{where}:{line_of(text, i)}: unexpected {text[i]!r}")
            yield ("atom", i, j)
            i = j


class Value:
    """One value of the text: kind "object", "array", "str" or "atom", its span [start, end),
    and for an object its members as (key, key_start, value), for an array its items."""

    def __init__(self, kind, start, end=None):
        self.kind, self.start, self.end = kind, start, end
        self.members = []   # object: (key, key_start, Value)
        self.items = []     # array: Value

    def get(self, key):
        for k, _, v in self.members:
            if k == key:
                return v
        return None

    def member(self, key):
        """(key_start, value) of the first member named key, or None."""
        for k, ks, v in self.members:
            if k == key:
                return ks, v
        return None

    def text(self, source):
        return source[self.start:self.end]

    def string(self, source):
        """The value of a string, unescaped."""
        return json.loads(source[self.start:self.end])


def parse(text, where="scene file"):
    """The text's one top-level value, with spans; a malformed text raises SceneTextError
    naming the line."""
    toks = list(tokens(text, where))
    pos = 0

    def fail(msg, at):
        raise SceneTextError(f"{where}:{line_of(text, at)}: {msg}")

    def peek():
        return toks[pos] if pos < len(toks) else None

    def take(expected=None):
        nonlocal pos
        t = peek()
        if t is None:
            fail("the text ends too early", len(text))
        if expected is not None and not (t[0] == "punct" and text[t[1]] == expected):
            fail(f"expected {expected!r}", t[1])
        pos += 1
        return t

    def is_punct(t, ch):
        return t is not None and t[0] == "punct" and text[t[1]] == ch

    def value():
        t = take()
        kind, a, b = t
        if kind in ("str", "atom"):
            return Value(kind, a, b)
        ch = text[a]
        if ch == "{":
            v = Value("object", a)
            if is_punct(peek(), "}"):
                v.end = take()[2]
                return v
            while True:
                k = take()
                if k[0] != "str":
                    fail("expected a member's name", k[1])
                take(":")
                v.members.append((json.loads(text[k[1]:k[2]]), k[1], value()))
                sep = take()
                if is_punct(sep, "}"):
                    v.end = sep[2]
                    return v
                if not is_punct(sep, ","):
                    fail("expected ',' or '}'", sep[1])
        if ch == "[":
            v = Value("array", a)
            if is_punct(peek(), "]"):
                v.end = take()[2]
                return v
            while True:
                v.items.append(value())
                sep = take()
                if is_punct(sep, "]"):
                    v.end = sep[2]
                    return v
                if not is_punct(sep, ","):
                    fail("expected ',' or ']'", sep[1])
        fail(f"unexpected {ch!r}", a)

    root = value()
    if peek() is not None:
        fail("more text after the document's end", peek()[1])
    return root


def without_comments(text, where="scene file"):
    """The text with every comment blanked out (line breaks kept), for a plain JSON reader."""
    out, last = [], 0
    for kind, a, b in _comment_spans(text, where):
        out.append(text[last:a])
        out.append("".join("\n" if c == "\n" else " " for c in text[a:b]))
        last = b
    out.append(text[last:])
    return "".join(out)


def _comment_spans(text, where):
    # The spans between tokens that are not white space are the comments.
    prev = 0
    for _, a, b in tokens(text, where):
        yield from _gaps(text, prev, a)
        prev = b
    yield from _gaps(text, prev, len(text))


def _gaps(text, a, b):
    i = a
    while i < b:
        if text.startswith("//", i) or text.startswith("/*", i):
            j = text.find("\n", i) if text[i + 1] == "/" else text.find("*/", i) + 2
            j = b if j < 0 or j > b else j
            yield ("comment", i, j)
            i = j
        else:
            i += 1


def load(path):
    """A scene (or puzzle data) file read as plain JSON values."""
    with open(path, encoding="utf-8") as fh:
        text = fh.read()
    return json.loads(without_comments(text, path))
