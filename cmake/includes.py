#!/usr/bin/env python3
"""Checks that every file of the project names the headers of what it uses.

A unity batch compiles a target's files one after another in one scope, so a
header or a source file that uses a record of another header without
including it still builds there when an earlier file of the batch brought that
header in; the build without unity batches (the README's first command) then
fails. This check reads the includes instead of compiling each file alone,
which would cost some twenty processor-minutes: every file, header or source,
must reach through its own includes (or declare itself)
  - every project record, class, enum, alias or concept it names unqualified
    or under a namespace (a CamelCase name declared in a project header), and
  - every name it takes from a project namespace (`base::to_lower`,
    `draw::plan_outlines`): some project header of that namespace that holds
    the name must be among its includes.
A name a file cannot be judged on (held by no project header, a member after
`.`, `->` or a record's `::`, a template's own parameter) is passed by.

Run as: python3 includes.py <source dir>
"""

import os
import re
import sys

FOLDERS = ("base", "units", "geom", "job", "solve", "plan", "layout", "picture",
           "assets", "report", "app", "tests", "tools", "bench", "fuzz")

IDENT = re.compile(r"[A-Za-z_]\w*")
INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*"([^"]+)"', re.M)
NAMESPACE = re.compile(r"\bnamespace\s+([A-Za-z_][\w:]*)\s*\{")
TYPE_DECL = re.compile(
    r"\b(?:struct|class|union|enum(?:\s+(?:class|struct))?)\s+(?:\[\[[^\]]*\]\]\s*)?"
    r"(?:alignas\s*\([^)]*\)\s*)?([A-Za-z_]\w*)")
ALIAS_DECL = re.compile(r"\busing\s+([A-Za-z_]\w*)\s*=")
CONCEPT_DECL = re.compile(r"\bconcept\s+([A-Za-z_]\w*)")
TYPEDEF_DECL = re.compile(r"\btypedef\b[^;]*?\b([A-Za-z_]\w*)\s*;")
TEST_NAMES = re.compile(r"\b(?:TEST|TEST_F|TEST_P|TYPED_TEST|INSTANTIATE_TEST_SUITE_P)\s*\([^,()]*,[^,()]*")
# Namespaces of the libraries the project uses, whose names it doesn't judge.
OUTSIDE_NAMESPACES = {"std", "testing", "benchmark", "ImGui", "ClipperLib", "icu", "__gnu_cxx"}
# X11's own records, which its headers bring and whose names the project reuses.
X11_NAMES = {"Window", "Display", "Atom", "Status", "Bool", "Drawable", "Visual"}
# A name the file gives a variable or a member of its own (`constexpr auto TooBig = …`).
VARIABLE_DECL = re.compile(r"\b(?!return\b|co_return\b|throw\b|new\b|case\b|else\b|typename\b|sizeof\b)"
                           r"[\w:>]+[\s*&]+([A-Z]\w*)\s*(?:=|;|\{|\[)")
# A function a header declares at a namespace's level (the project's
# namespaces are not indented): `std::string words_of(…)`.
FUNCTION_DECL = re.compile(r"^(?:template\s*<[^\n]*>\s*)?(?:(?:inline|constexpr|static|extern|\[\[nodiscard\]\])\s+)*"
                           r"[A-Za-z_][\w:<>,*& ]*?[\s*&]([a-z_]\w*)\s*\(", re.M)
KEYWORDS = {"return", "co_return", "co_await", "co_yield", "throw", "new", "delete", "case", "else", "do",
            "not", "and", "or", "sizeof", "alignof", "decltype", "noexcept", "requires", "static_assert",
            "typeid", "goto"}
CAMEL = re.compile(r"^[A-Z][A-Za-z0-9]*[a-z][A-Za-z0-9]*$")


def strip_code(text):
    """The text with comments, string and character literals and the
    preprocessor's lines blanked out, lines kept where they were."""
    out = []
    i, n = 0, len(text)
    at_line_start = True
    while i < n:
        c = text[i]
        if at_line_start and c == "#":
            # A preprocessor line, with its continuations.
            while i < n and text[i] != "\n":
                if text[i] == "\\" and i + 1 < n and text[i + 1] == "\n":
                    i += 1
                i += 1
            continue
        if c == "/" and text.startswith("//", i):
            while i < n and text[i] != "\n":
                i += 1
            continue
        if c == "/" and text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            out.append("\n" * text.count("\n", i, end))
            i = end
            continue
        if c == "R" and text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            close = text.find("(", i + 2)
            if close >= 0:
                delim = ")" + text[i + 2:close] + '"'
                end = text.find(delim, close)
                end = n if end < 0 else end + len(delim)
                out.append(" \"\" " + "\n" * text.count("\n", i, end))
                i = end
                continue
        if c == '"' or (c == "'" and not (i > 0 and text[i - 1].isalnum())):
            # A literal; a ' between digits is a digit separator, not a quote.
            quote = c
            j = i + 1
            while j < n and text[j] != quote and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(' "" ')
            i = j + 1
            continue
        out.append(c)
        if c == "\n":
            at_line_start = True
        elif not c.isspace():
            at_line_start = False
        i += 1
    return "".join(out)


def template_heads(code):
    """(start, end) of each template's parameter list, inside its angle brackets."""
    for m in re.finditer(r"\btemplate\s*<", code):
        depth, j = 1, m.end()
        while j < len(code) and depth:
            if code[j] == "<":
                depth += 1
            elif code[j] == ">":
                depth -= 1
            j += 1
        yield m.end(), j - 1


def template_parameters(code):
    """The names a file's templates give their own parameters."""
    names = set()
    for start, end in template_heads(code):
        for p in re.finditer(r"\b(?:typename|class|auto|[A-Za-z_][\w:]*)\s*(?:\.\.\.)?\s+([A-Za-z_]\w*)\s*(?=[,=>]|$)",
                             code[start:end]):
            names.add(p.group(1))
    return names


def blank_template_heads(code):
    """The code with each template's parameter list blanked, so that
    `template <class Fn>` declares no record named Fn."""
    parts, last = [], 0
    for start, end in template_heads(code):
        if start < last:
            continue  # a template inside one already blanked
        parts.append(code[last:start])
        parts.append(re.sub(r"[^\n]", " ", code[start:end]))
        last = end
    parts.append(code[last:])
    return "".join(parts)


def enumerators(code):
    names = set()
    for m in re.finditer(r"\benum\b[^;{]*\{([^}]*)\}", code):
        for e in re.finditer(r"([A-Za-z_]\w*)\s*(?:=[^,]*)?(?:,|$)", m.group(1)):
            names.add(e.group(1))
    return names


class Source:
    def __init__(self, root, rel):
        self.rel = rel
        with open(os.path.join(root, rel), encoding="utf-8", errors="replace") as f:
            text = f.read()
        self.includes = INCLUDE.findall(text)
        self.code = strip_code(text)
        heads = blank_template_heads(self.code)
        self.types = set(TYPE_DECL.findall(heads)) | set(ALIAS_DECL.findall(heads)) \
            | set(CONCEPT_DECL.findall(heads)) | set(TYPEDEF_DECL.findall(heads))
        # The names it defines, as against only declaring ahead (`struct ImFont;`).
        self.defines = {m.group(1) for m in TYPE_DECL.finditer(heads)
                        if not re.match(r"\s*;", heads[m.end():])} \
            | set(ALIAS_DECL.findall(heads)) | set(CONCEPT_DECL.findall(heads)) | set(TYPEDEF_DECL.findall(heads))
        self.own = self.types | enumerators(self.code) | template_parameters(self.code) \
            | set(VARIABLE_DECL.findall(heads))
        if re.search(r"#\s*include\s*<(?:X11/|SDL_syswm\.h)", text):
            self.own |= X11_NAMES
        self.tokens = set(IDENT.findall(self.code))
        self.functions = set(FUNCTION_DECL.findall(heads))
        # Aliases at a namespace's level whatever their case (`using i128 = __int128;`).
        self.aliases = set(re.findall(r"^using\s+([A-Za-z_]\w*)\s*=", heads, re.M))
        # What the file names as it defines it: functions, lambdas, variables
        # and parameters (`auto fn = [`, `const Fn& fn)`), so that a call to
        # its own is no call to a header's.
        self.own |= self.functions \
            | {m.group(2) for m in re.finditer(r"\b(\w+)[\s*&>]+([a-z_]\w*)\s*[(={,);\[]", heads)
               if m.group(1) not in KEYWORDS}
        self.namespaces = set()
        for m in NAMESPACE.finditer(self.code):
            for part in m.group(1).split("::"):
                if part and part != "plyfold":
                    self.namespaces.add(part)


def uses(source):
    """(qualifier or None, name, line) for each name the file uses."""
    code = TEST_NAMES.sub(lambda m: re.sub(r"[^\n]", " ", m.group(0)), source.code)
    # A namespace's own name where it is opened, used or aliased is no use of it.
    code = re.sub(r"\b(?:using\s+)?namespace\s+[\w:]+\s*(?:=\s*[\w:]+)?", lambda m: " " * len(m.group(0)), code)
    for m in IDENT.finditer(code):
        name = m.group(0)
        before = code[max(0, m.start() - 80):m.start()].rstrip(" \t")
        qualifier = None
        if before.endswith(".") or before.endswith("->"):
            continue
        if before.endswith("::"):
            chain = re.search(r"((?:[A-Za-z_]\w*\s*::\s*)+)$", before)
            if not chain:
                qualifier = ""  # ::name, the global scope
            else:
                parts = [p.strip() for p in chain.group(1).split("::") if p.strip()]
                if parts[0] in OUTSIDE_NAMESPACES:
                    continue
                qualifier = parts[-1]
        yield qualifier, name, m.start()


def main(root):
    files = []
    for top in FOLDERS:
        for folder, dirs, names in os.walk(os.path.join(root, top)):
            dirs[:] = [d for d in dirs if not d.startswith("build")]
            for name in names:
                if name.endswith((".hpp", ".cpp", ".h")):
                    files.append(os.path.relpath(os.path.join(folder, name), root))
    sources = {rel: Source(root, rel) for rel in sorted(files)}
    headers = [s for s in sources.values() if not s.rel.endswith(".cpp")]

    def resolve(source, target):
        for base in (os.path.dirname(source.rel), "", "tests"):
            candidate = os.path.normpath(os.path.join(base, target))
            if candidate in sources:
                return candidate
        return None

    direct = {rel: [r for r in (resolve(s, t) for t in s.includes) if r] for rel, s in sources.items()}
    closures = {}

    def closure(rel):
        if rel in closures:
            return closures[rel]
        seen, todo = set(), list(direct[rel])
        while todo:
            nxt = todo.pop()
            if nxt in seen:
                continue
            seen.add(nxt)
            if nxt in closures:
                seen |= closures[nxt]
            else:
                todo.extend(direct[nxt])
        closures[rel] = seen
        return seen

    # CamelCase record name -> the headers declaring it; a name the project
    # only ever declares ahead is an outside library's, which its own header brings.
    defined = {name for h in headers for name in h.defines}
    declared = {}
    for h in headers:
        for name in h.types:
            if CAMEL.match(name) and name in defined:
                declared.setdefault(name, set()).add(h.rel)
        for name in h.aliases:
            declared.setdefault(name, set()).add(h.rel)
    functions = {}  # a function's name -> the headers declaring it
    for h in headers:
        for name in h.functions:
            functions.setdefault(name, set()).add(h.rel)
    in_namespace = {}  # namespace component -> its headers
    for h in headers:
        for ns in h.namespaces:
            in_namespace.setdefault(ns, []).append(h)

    failures = []
    for rel, source in sources.items():
        reach = closure(rel) | {rel}
        # Names the file or its includes give their own things (members, variables).
        known = set().union(*(sources[r].own for r in reach))
        said = set()
        for qualifier, name, at in uses(source):
            if name in known:
                continue
            if qualifier is not None and qualifier != "" and not qualifier[0].islower():
                continue  # a member of a record or an enum
            wanted = None
            if name in KEYWORDS:
                continue
            if qualifier is None and name in functions and source.code.startswith("(", at + len(name)):
                # An unqualified call of a project function (its namespace's, or found
                # by its arguments): some header it reaches must hold the name.
                holders = functions[name] - {rel}
                if holders and not any(name in sources[r].tokens for r in reach if r != rel):
                    wanted = holders
            elif qualifier and qualifier in in_namespace:
                holders = {h.rel for h in in_namespace[qualifier] if name in h.tokens and h.rel != rel}
                if holders and not (holders & reach):
                    wanted = holders
            elif name in declared:
                holders = declared[name] - {rel}
                if holders and not (holders & reach):
                    wanted = holders
            if wanted and (qualifier, name) not in said:
                said.add((qualifier, name))
                line = source.code.count("\n", 0, at) + 1
                shown = (qualifier + "::" if qualifier else "") + name
                failures.append(f"{rel}:{line}: uses {shown} without including "
                                f"{' or '.join(sorted(wanted)[:3])}")
    if failures:
        print("Files that use what they don't include (each builds only after a file that includes it):")
        print("\n".join(failures))
        return 1
    print(f"Every one of {len(sources)} files includes what it uses.")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else "."))
