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
    or under a namespace (a CamelCase name defined in a project header): a
    header that only declares it ahead (`struct App;`) leaves it incomplete,
    so it counts for itself alone, or for the files that include a header of
    nothing but such declarations;
  - every project function it names unqualified, called or not
    (`return read_one;`), and
  - every name it takes from a project namespace (`base::to_lower`,
    `draw::plan_outlines`): a header of that namespace that defines the record
    or declares the function (else that holds the name) must be among its
    includes.
A name a file cannot be judged on (held by no project header, a member after
`.`, `->` or a record's `::`, a template's own parameter within its
declaration) is passed by.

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
    r"(?:alignas\s*\([^)]*\)\s*)?(?:[A-Za-z_]\w*::)*([A-Za-z_]\w*)")
ALIAS_DECL = re.compile(r"\busing\s+([A-Za-z_]\w*)\s*=")
CONCEPT_DECL = re.compile(r"\bconcept\s+([A-Za-z_]\w*)")
TYPEDEF_DECL = re.compile(r"\btypedef\b[^;]*?\b([A-Za-z_]\w*)\s*;")
TEST_NAMES = re.compile(r"\b(?:TEST|TEST_F|TEST_P|TYPED_TEST|INSTANTIATE_TEST_SUITE_P)\s*\([^,()]*,[^,()]*")
# Namespaces of the libraries the project uses, whose names it doesn't judge.
OUTSIDE_NAMESPACES = {"std", "testing", "benchmark", "ImGui", "ClipperLib", "icu", "__gnu_cxx"}
# X11's own records, which its headers bring and whose names the project reuses.
X11_NAMES = {"Window", "Display", "Atom", "Status", "Bool", "Drawable", "Visual"}
# A name the file gives a variable or a member of its own (`constexpr auto TooBig = …`).
VARIABLE_DECL = re.compile(r"\b(?!return\b|co_return\b|throw\b|new\b|case\b|else\b|typename\b|sizeof\b"
                           r"|struct\b|class\b|union\b|enum\b)"
                           r"[\w:>]+[\s*&]+([A-Z]\w*)\s*(?:=|;|\{|\[)")
# A function a header declares at a namespace's level (the project's
# namespaces are not indented): `std::string words_of(…)`.
FUNCTION_DECL = re.compile(r"^(?:template\s*<[^\n]*>\s*)?(?:(?:inline|constexpr|static|extern|\[\[nodiscard\]\])\s+)*"
                           r"[A-Za-z_][\w:<>,*& ]*?[\s*&]([a-z_]\w*)\s*\(", re.M)
# A name declared after its type: a variable, a member, a parameter, a
# function or a range's element. The type ends in a word or an angle bracket
# and holds its `*` or `&`, as the format writes them (`const Fn& fn`,
# `std::vector<int>* out`), which an operator between two words
# (`a && f(x)`, `a > f(x)`) doesn't.
DECLARATOR = re.compile(r"(?:\b(\w+)|(?<=[)<>])>)[*&>]*\s+([a-z_]\w*)\s*(?:[(={,);\[]|:(?!:))")
# The names after the first of one declaration (`Text room, product;`).
MORE_DECLARATORS = re.compile(r",\s*([a-z_]\w*)(?=\s*(?:,\s*[a-z_]\w*\s*)*(?:;|=(?!=)|\{))")
# A structured binding's names.
BINDINGS = re.compile(r"\bauto\s*&{0,2}\s*\[([\w\s,]*)\]")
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
    """(keyword, start, end) of each template: where its `template` stands,
    and its parameter list, inside its angle brackets."""
    for m in re.finditer(r"\btemplate\s*<", code):
        depth, j = 1, m.end()
        while j < len(code) and depth:
            if code[j] == "<":
                depth += 1
            elif code[j] == ">":
                depth -= 1
            j += 1
        yield m.start(), m.end(), j - 1


def declaration_end(code, at):
    """Where the declaration that goes on at `at` ends: past its `;` or the
    closing brace of its body, whichever comes first outside brackets."""
    depth, j, n = 0, at, len(code)
    while j < n:
        c = code[j]
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
            if c == "}" and depth == 0:
                return j + 1
            if depth < 0:
                return j  # the end of the scope around it
        elif c == ";" and depth == 0:
            return j + 1
        j += 1
    return n


def template_parameters(code):
    """(name, start, end) for each parameter a template gives itself: the
    name is its own from the template's head to the end of its declaration,
    and a use of the same name past it is a use of whatever else holds it."""
    found = []
    for keyword, start, end in template_heads(code):
        for p in re.finditer(r"\b(?:typename|class|auto|[A-Za-z_][\w:]*)\s*(?:\.\.\.)?\s+([A-Za-z_]\w*)\s*(?=[,=>]|$)",
                             code[start:end]):
            found.append((p.group(1), keyword, declaration_end(code, end + 1)))
    return found


def blank_template_heads(code):
    """The code with each template's parameter list blanked, so that
    `template <class Fn>` declares no record named Fn."""
    parts, last = [], 0
    for _, start, end in template_heads(code):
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
        # A template declared ahead is the name's own: its specializations,
        # which a reading cannot tell apart, are defined where each record is.
        self.defines = {m.group(1) for m in TYPE_DECL.finditer(heads)
                        if not re.match(r"\s*;", heads[m.end():])
                        or re.search(r"\btemplate\s*<\s*>\s*$", heads[max(0, m.start() - 400):m.start()])} \
            | set(ALIAS_DECL.findall(heads)) | set(CONCEPT_DECL.findall(heads)) | set(TYPEDEF_DECL.findall(heads))
        self.own = self.types | enumerators(self.code) | set(VARIABLE_DECL.findall(heads))
        self.template_parameters = {}
        for name, start, end in template_parameters(self.code):
            self.template_parameters.setdefault(name, []).append((start, end))
        if re.search(r"#\s*include\s*<(?:X11/|SDL_syswm\.h)", text):
            self.own |= X11_NAMES
        self.tokens = set(IDENT.findall(self.code))
        self.functions = set(FUNCTION_DECL.findall(heads))
        # Aliases at a namespace's level whatever their case (`using i128 = __int128;`).
        self.aliases = set(re.findall(r"^using\s+([A-Za-z_]\w*)\s*=", heads, re.M))
        # What the file names as it defines it: functions, lambdas, variables
        # and parameters (`auto fn = [`, `const Fn& fn)`, `std::function<…)> fn;`,
        # `for (const Piece& piece :`, `auto [text, shown]`, `float size, paper;`),
        # so that a use of its own is no use of a header's.
        self.own |= self.functions \
            | {m.group(2) for m in DECLARATOR.finditer(heads) if m.group(1) not in KEYWORDS} \
            | set(MORE_DECLARATORS.findall(heads)) \
            | {name for m in BINDINGS.finditer(heads) for name in IDENT.findall(m.group(1))}
        # What a file that includes it reaches: all it names as its own but a
        # record it only declares ahead, which leaves the record incomplete.
        self.gives = self.own - (self.types - self.defines)
        # A header of declarations ahead and nothing else (like <iosfwd>)
        # gives its names to the files that include it for them.
        self.declarations_only = not re.sub(
            r"\bnamespace\s+[\w:]+\s*\{|\}|(?:\btemplate\s*<\s*>\s*)?" + TYPE_DECL.pattern + r"\s*;", "",
            heads).strip()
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

    # CamelCase record name -> the headers defining it; a declaration ahead
    # leaves the record incomplete, and a name the project only ever declares
    # ahead is an outside library's, which its own header brings.
    declared = {}
    for h in headers:
        for name in h.defines:
            if CAMEL.match(name):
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
        known = source.own.union(*(sources[r].gives for r in reach if r != rel),
                                 *(sources[r].types for r in direct[rel] if sources[r].declarations_only))
        said = set()
        for qualifier, name, at in uses(source):
            if name in KEYWORDS or any(start <= at < end for start, end in source.template_parameters.get(name, ())):
                continue
            if qualifier:
                # A name under a namespace is that namespace's, whatever else
                # the includes call so (a member, a parameter).
                if not qualifier[0].islower():
                    continue  # a member of a record or an enum
                if name in source.own:
                    continue
            elif name in known:
                continue
            wanted = None
            if qualifier is None and name in functions:
                # An unqualified project function, called or named (`return read_one;`,
                # its namespace's, or a call found by its arguments): some header it
                # reaches must hold the name.
                holders = functions[name] - {rel}
                if holders and not any(name in sources[r].tokens for r in reach if r != rel):
                    wanted = holders
            elif qualifier and qualifier in in_namespace:
                # The namespace's headers that define the record or declare the
                # function, else those that hold the name at all.
                spaced = {h.rel for h in in_namespace[qualifier]} - {rel}
                holders = spaced & (declared.get(name, set()) | functions.get(name, set())) \
                    or {r for r in spaced if name in sources[r].tokens}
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
