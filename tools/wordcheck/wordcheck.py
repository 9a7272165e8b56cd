#!/usr/bin/python3
"""Finds the data members the game reads but never writes, those it writes but never reads, and those it
reads only where nothing calls.

Every translation unit of the product (src/, app/, tools/jni) in the build's compile_commands.json is
parsed with libclang; each use of a member of the game's classes is sorted into a read or a write by
where it stands in the syntax tree. Three kinds, each with an allow-list (a reason per entry) and an open
list (known, not yet mended; rewritten by --update-open):
- read and written nowhere: "file:line member: read here, written nowhere" (allowed.txt, open.txt);
- written and read nowhere: "file:line member: written here, read nowhere" (allowed-unread.txt,
  open-unread.txt);
- read only in functions that cannot run: "file:line member: read only where nothing calls"
  (allowed-dormant.txt, open-dormant.txt).
A finding on neither list of its kind fails the check, and so does an entry that is no longer a finding.

Writes: assignment, compound assignment, ++, a call of a non-const member function on a member of class
type, an aggregate or designated initialiser (in a default member initialiser: one that gives a field
another start than its declared one), memset/memcpy/memmove into the object, a constructor's member
initialiser that takes a value from outside or a constant other than the declared start, a column of a
loader's offsetof table, and a record's address cast to a writable pointer of words (not bytes: the record
written through its raw words). Not writes: the declaration's own initialiser.

A member used under another name is followed there: a local reference or pointer (`auto& list = m_vList;`,
a range-for variable, a loop over `{&m_vA, &m_vB}`, a local table of pointers) by its own uses; a
writable reference or pointer parameter of a game function by the parameter's uses, counted at the call;
a writable reference or pointer returned by a game function by each call's uses; a member pointer by
every `.*`/`->*` of its type; a structured binding of a reference by the bindings' uses (a copy reads every
field). A copy's source range, a std::tie that is not assigned to and std::exchange's old value are read; a
scan's targets are written. What is not followed (a virtual callee, a body never seen, a pointer kept
in a member or handed to a variadic call) counts as read and written; a library swap reads and writes.

Writes that bring no value count as written nowhere, wherever they stand (the reader's own reset after
use is the usual one):
- an assignment whose value, with the member at its declared start (0, false, null, empty without an
  initialiser), is that start again: `= 0` of a member that starts at 0, `= {}`, `= T()`, a copy of the
  same member (`m = m`, `other.m = m`), `m = std::max(m - 1, 0)`, `a = b = 0`. A constructor that starts
  the member at another constant makes such a clear a real write;
- a count down: `--`, `-=` (any amount); a count on only while the counter is non-zero (`if (t) ++t;`);
- a library call that only empties: clear(), erase(), pop_back(), pop_front(), reset() with no argument,
  std::erase/erase_if, and iterators handed to std::remove/remove_if/unique or erase.
Iterators handed to a library look-up (find, any_of, count...) read the container.

A use counts only when the function it stands in can run in the game: it is an entry point (main, the JNI
exports, an operator; a constructor, destructor or virtual function of a class an object of which is made
where code can run, held by such an object or a base of one), or it is named by code outside any function
or by a function that can run. Nothing counts in an operand never evaluated (sizeof, decltype) or in the
branch a constant condition leaves out: one the compiler folds (`if (false)`, a constexpr or const flag
such as `constexpr bool kOff = false; if (kOff)` or a class's static constexpr flag, `if (sizeof(int) == 0)`,
and their arithmetic, comparisons and logic). For the second kind a byte copy into a whole record (a loader's
memcpy) does not count: the record's fields are its stored layout, not words anybody sets.

Twins: for each member read and written nowhere or read only where nothing calls, the members written and
read nowhere in its record (for the battle world, in the scene, the stage, the parameter block and the
data singleton too) whose name is close (or close and of the same type), and those of the same type and a
close name in the other battle object classes (the CXObj family), are candidates for one word built under
two names; so are the members of the same type and a close name that are also read, and the written ones of
its type declared beside it and set from outside by the part that reads it. For each member written and read
nowhere, the members of its type and a close name that are read (and also written) are. A new finding
prints them; --twins FILE writes the table for every finding.
"""

import argparse
import ctypes
import difflib
import functools
import json
import multiprocessing
import os
import re
import shlex
import shutil
import sys
import tempfile
import time

import clang.cindex as ci

K = ci.CursorKind
T = ci.TypeKind

PRODUCT_DIRS = ("src/", "app/", "tools/jni/")
PRODUCT_EXCLUDE = ("tools/jni/test/",)
AREAS = (
    ("battle world", ("src/battle/", "src/render/", "src/state/")),
    ("battle UI and stage flow", ("src/ui/battle/", "src/stage/")),
    ("lobby", ("src/ui/lobby/", "src/net/")),
)
OTHER_AREA = "other"

RECORD_KINDS = {K.STRUCT_DECL, K.CLASS_DECL, K.UNION_DECL, K.CLASS_TEMPLATE,
                K.CLASS_TEMPLATE_PARTIAL_SPECIALIZATION}
FUNCTION_KINDS = {K.FUNCTION_DECL, K.CXX_METHOD, K.CONSTRUCTOR, K.DESTRUCTOR, K.FUNCTION_TEMPLATE,
                  K.CONVERSION_FUNCTION}
CAST_KINDS = {K.CSTYLE_CAST_EXPR, K.CXX_STATIC_CAST_EXPR, K.CXX_CONST_CAST_EXPR,
              K.CXX_REINTERPRET_CAST_EXPR, K.CXX_FUNCTIONAL_CAST_EXPR, K.CXX_DYNAMIC_CAST_EXPR}
ASSIGN_OPS = {"=", "+=", "-=", "*=", "/=", "%=", "&=", "|=", "^=", "<<=", ">>="}
# Member functions and operators that hand out the element they hold: what is done with the element
# decides whether the holder is written.
ACCESSORS = {"operator[]", "operator*", "operator->", "at", "front", "back", "value", "get"}
PASS_THROUGH = {"move", "forward"}
EXPLAIN = os.environ.get("WORDCHECK_EXPLAIN") == "1"
TRANSITIVE_LIVE = os.environ.get("WORDCHECK_DIRECT") != "1"
BULK_WRITERS = {"memset", "memcpy", "memmove", "fread"}
USE_TABLES = ("reads", "writes", "clears", "drops", "bulk", "zeros")
# Library functions that take what a reference argument holds as well as giving it a new value.
SWAPPERS = {"swap", "exchange", "iter_swap", "swap_ranges"}
# Library calls that write what their variadic arguments point at.
SCANNERS = {"sscanf", "fscanf", "scanf", "swscanf", "vsscanf", "vfscanf"}
# Library calls that hand their arguments to code of the game this check cannot follow (a std::function).
CALLERS = {"operator()", "invoke", "apply"}
# Names that stand for an object reached through a parameter, a function's returned reference or a member
# pointer type, before the members that flow into them are known (all units parsed).
PARAM, RETURN, MEMBER_POINTER = "P|", "R|", "M|"


def param_node(fk, j):
    return "%s%s|%d" % (PARAM, fk, j)


def is_node(key):
    return key[:2] in (PARAM, RETURN, MEMBER_POINTER)
# Library calls that only take away: a container emptied or shortened, a smart pointer let go.
SHRINKERS = {"clear", "erase", "pop_back", "pop_front", "reset", "erase_if"}
# Where a container's iterators go decides what the container suffers.
ITERATORS = {"begin", "end", "rbegin", "rend"}
REMOVERS = {"remove", "remove_if", "unique", "erase"}
FILLERS = {"push_back", "emplace_back", "push_front", "emplace_front", "insert", "emplace", "push", "resize",
           "reserve", "assign", "insert_or_assign", "try_emplace", "append"}
LOOKERS = {"find", "find_if", "find_if_not", "any_of", "all_of", "none_of", "count", "count_if", "distance",
           "accumulate", "min_element", "max_element", "minmax_element", "lower_bound", "upper_bound",
           "equal_range", "binary_search", "equal", "mismatch", "search", "adjacent_find", "is_sorted"}


def is_const_object(t):
    """A const object, or an array of const elements (a table that nothing can write)."""
    t = t.get_canonical()
    if t.is_const_qualified():
        return True
    if t.kind not in (T.CONSTANTARRAY, T.INCOMPLETEARRAY):
        return False
    # libclang drops the element's qualifiers, so read them from the spelling ("const int [2]",
    # "Foo *const [2]"; "const Foo *[2]" is an array of pointers the game may still reseat).
    element = t.spelling.split("[", 1)[0].strip()
    if element.endswith("const"):
        return True
    return element.startswith("const ") and "*" not in element and "&" not in element


def is_virtual(f):
    if f is None or f.kind != K.CXX_METHOD:
        return False
    if f.is_virtual_method():
        return True
    canon = f.canonical
    return canon is not None and canon.kind == K.CXX_METHOD and canon.is_virtual_method()


def under(rel, prefixes):
    return any(rel.startswith(p) for p in prefixes)


def is_product(rel):
    return rel is not None and under(rel, PRODUCT_DIRS) and not under(rel, PRODUCT_EXCLUDE)


def area_of(rel):
    for name, prefixes in AREAS:
        if under(rel, prefixes):
            return name
    return OTHER_AREA


def strip_ref(t):
    t = t.get_canonical()
    if t.kind in (T.LVALUEREFERENCE, T.RVALUEREFERENCE):
        t = t.get_pointee().get_canonical()
    return t


def is_pointer(t):
    return strip_ref(t).kind == T.POINTER


def mutable_lref(t):
    t = t.get_canonical()
    return t.kind == T.LVALUEREFERENCE and not t.get_pointee().is_const_qualified()


def mutable_pointer(t):
    t = strip_ref(t)
    if t.kind == T.MEMBERPOINTER:
        return not t.get_pointee().is_const_qualified()
    return t.kind == T.POINTER and not t.get_pointee().is_const_qualified()


_specialized = None


def specialized_template(c):
    global _specialized
    if _specialized is None:
        f = ci.conf.lib.clang_getSpecializedCursorTemplate
        f.argtypes = [ci.Cursor]
        f.restype = ci.Cursor
        _specialized = f
    r = _specialized(c)
    if r is None or r.kind.is_invalid():
        return None
    return r


_overloads = None


def dependent_member(c):
    """The field that `p->member` names inside a template, where the object's type still waits for its
    arguments and libclang leaves the reference open: looked up by name in the class template."""
    kids = list(c.get_children())
    if not kids:
        return None
    t = kids[0].type
    if t.kind == ci.TypeKind.POINTER:
        t = t.get_pointee()
    d = t.get_declaration()
    if d is None or d.kind not in RECORD_KINDS:
        return None
    tokens = [tok.spelling for tok in c.get_tokens()]
    if len(tokens) < 2 or tokens[-2] != "->":
        return None
    for f in d.get_children():
        if f.kind == K.FIELD_DECL and f.spelling == tokens[-1]:
            return f
    return None


def dependent_name(c):
    """The name `p->name` or `o.name` gives where the object's type is a template's argument: which
    function it calls is known only per instantiation, so every product function of that name may run."""
    tokens = [tok.spelling for tok in c.get_tokens()]
    if len(tokens) < 2 or tokens[-2] not in ("->", ".") or not tokens[-1].isidentifier():
        return None
    return tokens[-1]


def overloaded_decls(c):
    global _overloads
    if _overloads is None:
        count = ci.conf.lib.clang_getNumOverloadedDecls
        count.argtypes = [ci.Cursor]
        count.restype = ctypes.c_uint
        get = ci.conf.lib.clang_getOverloadedDecl
        get.argtypes = [ci.Cursor, ctypes.c_uint]
        get.restype = ci.Cursor
        _overloads = (count, get)
    count, get = _overloads
    out = []
    n_decls = count(c)
    if n_decls > 8:  # an operator or a library name with many overloads: none of the game's own
        return out
    for n in range(n_decls):
        d = get(c, n)
        if d is not None and not d.kind.is_invalid():
            out.append(d)
    return out


_folder = None


def folded(c):
    """The integer the compiler folds expression `c` to, or None when it is not a constant: literals,
    constexpr and const variables of a constant start (a class's static constexpr flag too), enumerators,
    sizeof and alignof, and what arithmetic, comparisons and logic make of them. A condition that still
    waits for a template's arguments folds to nothing."""
    global _folder
    if _folder is None:
        lib = ci.conf.lib
        lib.clang_Cursor_Evaluate.argtypes = [ci.Cursor]
        lib.clang_Cursor_Evaluate.restype = ctypes.c_void_p
        lib.clang_EvalResult_getKind.argtypes = [ctypes.c_void_p]
        lib.clang_EvalResult_getKind.restype = ctypes.c_int
        lib.clang_EvalResult_getAsLongLong.argtypes = [ctypes.c_void_p]
        lib.clang_EvalResult_getAsLongLong.restype = ctypes.c_longlong
        lib.clang_EvalResult_dispose.argtypes = [ctypes.c_void_p]
        lib.clang_EvalResult_dispose.restype = None
        _folder = lib
    r = _folder.clang_Cursor_Evaluate(c)
    if not r:
        return None
    try:
        return _folder.clang_EvalResult_getAsLongLong(r) if _folder.clang_EvalResult_getKind(r) == 1 else None
    finally:
        _folder.clang_EvalResult_dispose(r)


class Unit:
    """Gathers the uses in one worker process (several translation units)."""

    def __init__(self, root):
        self.root = root
        self.rel_cache = {}
        self.key_cache = {}
        self.func_cache = {}
        self.seen = set()
        self.decls = {}     # member key -> (file, line)
        self.reads = {}     # member key -> {function key or "": (file, line)}
        self.writes = {}    # member key -> {function key or "": (file, line)}
        self.clears = {}    # writes that put the member's default back (`= 0`, `= m`, `= max(m - 1, 0)`)
        self.drops = {}     # writes that only count down or empty (`--`, `-=`, clear(), erase()), or count on
                            # a counter only once it is non-zero (`if (t) ++t;`)
        self.zeros = {}     # a parameter given 0: a reset of a member that starts at 0, a write of any other
        self.bulk = {}      # byte copies into the whole record (a loader's memcpy, a raw view)
        self.own_default = set()  # members a constructor starts at a constant other than their declared one
        self.local_alias = {}     # a local reference -> [(member key, field or None)] it names
        self.pending_alias = None
        self.default_cache = {}
        self.last_place = None
        self.called = set()  # function keys named by product code
        self.always = set()  # function keys that run without being named (virtual, constructors...)
        self.func_names = {}
        self.problems = []
        self.aliases = {}   # reference member -> the member it names
        self.bulk_params = set()   # (function, parameter) a byte copy writes into
        self.bulk_edges = set()    # (callee, parameter, caller, caller's parameter) passed along
        self.bulk_pending = []     # (callee, parameter, member keys, caller, where)
        self.flows = {}     # member or node key -> {node key: {function key: (file, line)}}
        self.defined = set()  # function keys whose body was walked
        self.virtual = set()  # function keys of virtual members: a call may run an override instead
        self.edges = set()    # (caller function key or "", function key named there)
        self.dep_calls = set()  # (caller function key, member name) named on an object of a template's type
        self.bases = {}       # record -> its direct bases
        self.param_cache = {}
        self.starts = {}      # member key -> its declared start, for members handed to a parameter
        self.via = {}         # member or node key -> how the check saw it under another name (for --results)
        self.pending_tag = None
        self.funcs = []       # the functions the walk is inside, innermost last: [cursor, key or None]
        self.class_entry = {}  # constructor, destructor or virtual member -> its class: runs once the class is made
        self.creations = set()  # (function key or "", class) where an object of the class is made
        self.contains = {}     # class -> the classes of its members' objects (made with it)
        self.record_cache = {}
        self.unevaluated = 0   # inside sizeof or alignof: nothing is read or written
        self.texts = {}        # file -> its bytes, for what libclang does not show (a decltype)

    def rel(self, f):
        if f is None:
            return None
        name = f.name
        r = self.rel_cache.get(name)
        if r is None:
            p = os.path.realpath(name)
            r = os.path.relpath(p, self.root) if p.startswith(self.root + os.sep) else ""
            self.rel_cache[name] = r
        return r or None

    # --- names ---
    def qualname(self, c):
        parts = []
        p = c
        while p is not None and p.kind != K.TRANSLATION_UNIT:
            if p.kind == K.NAMESPACE and not p.spelling:
                parts.append("{%s}" % (self.rel(p.location.file) or "?"))
            elif p.kind == K.LINKAGE_SPEC:
                pass
            else:
                parts.append(p.spelling or "(anonymous)")
            p = p.semantic_parent
        return "::".join(reversed(parts))

    def member_key(self, d):
        """The key of a member declaration in the game's sources, or None."""
        loc = d.location
        ck = (loc.file.name if loc.file else None, loc.offset, d.spelling)
        self.last_place = ck[:2]  # what local_id gives: a local reference is looked up without asking again
        if ck in self.key_cache:
            return self.key_cache[ck]
        key = None
        rel = self.rel(loc.file)
        if is_product(rel) and (d.kind == K.FIELD_DECL or
                                (d.kind == K.VAR_DECL and d.semantic_parent is not None
                                 and d.semantic_parent.kind in RECORD_KINDS)):
            if not is_const_object(d.type):
                key = self.qualname(d)
                self.decls.setdefault(key, (rel, loc.line, d.type.spelling))
        self.key_cache[ck] = key
        return key

    def func_key(self, f):
        if f is None:
            return None
        t = specialized_template(f)
        if t is not None:
            f = t
        f = f.canonical
        loc = f.location
        ck = (loc.file.name if loc.file else None, loc.offset, f.spelling)
        k = self.func_cache.get(ck)
        if k is None:
            k = "%s@%s:%d" % (f.spelling, self.rel(loc.file) or (loc.file.name if loc.file else "?"),
                              loc.line)
            self.func_cache[ck] = k
            self.func_names[k] = self.qualname(f)
        return k

    # --- recording ---
    def note_read(self, key, c, stack):
        self.note_use(self.reads, key, c, stack)

    def note_write(self, key, c, stack):
        self.note_use(self.writes, key, c, stack)

    def note_bulk(self, key, c, stack):
        self.note_use(self.bulk, key, c, stack)

    def note(self, how, key, c, stack):
        if how is not None and how[:2] in (PARAM, RETURN, MEMBER_POINTER):
            self.note_flow(key, how, c, stack)
            return
        if how in ("wr", "dr", "cr", "zr"):  # changed and used: a member function called on it, `return ++n;`
            self.note_use({"w": self.writes, "d": self.drops, "c": self.clears, "z": self.zeros}[how[0]], key, c,
                          stack)
            how = "r"
        table = {"w": self.writes, "r": self.reads, "c": self.clears, "d": self.drops, "z": self.zeros}.get(how)
        if table is not None:
            self.note_use(table, key, c, stack)

    def enclosing(self, stack=None):
        """The key of the function the walk stands in ("" outside functions)."""
        if not self.funcs:
            return ""
        top = self.funcs[-1]
        if top[1] is None:
            top[1] = self.func_key(top[0])
            self.note_entry(top[0], top[1])
        return top[1]

    def tag(self, key, what):
        self.via.setdefault(key, set()).add(what)

    def note_flow(self, key, node, c, stack):
        self.tag(key, {PARAM: "reference parameter", RETURN: "returned reference",
                       MEMBER_POINTER: "member pointer"}[node[:2]])
        loc = c.location
        where = (self.rel(loc.file), loc.line)
        fk = self.enclosing(stack)
        w = self.flows.setdefault(key, {}).setdefault(node, {})
        old = w.get(fk)
        if old is None or where < old:
            w[fk] = where

    def note_use(self, table, key, c, stack):
        """Keeps the first use of a member in each function (a use outside functions: key "")."""
        loc = c.location
        where = (self.rel(loc.file), loc.line)
        fk = self.enclosing(stack)
        w = table.setdefault(key, {})
        old = w.get(fk)
        if old is None or where < old:
            w[fk] = where

    def note_entry(self, f, fk):
        if fk in self.always or fk in self.class_entry:
            return
        name = f.spelling
        virtual = is_virtual(f)
        if virtual:
            self.virtual.add(fk)
        # A constructor, a destructor and a virtual member (an out-of-line definition: the declaration says
        # so; an override runs through its base) run once an object of their class is made.
        if f.kind in (K.CONSTRUCTOR, K.DESTRUCTOR) or virtual:
            owner = f.semantic_parent
            if owner is not None and owner.kind in RECORD_KINDS:
                self.class_entry[fk] = self.record_name(owner)
                return
        if (f.kind in (K.CONSTRUCTOR, K.DESTRUCTOR, K.CONVERSION_FUNCTION) or name.startswith("operator")
                or name in ("main", "JNI_OnLoad") or name.startswith("Java_") or virtual):
            self.always.add(fk)

    def record_name(self, d):
        t = specialized_template(d)
        return self.qualname(t if t is not None else d)

    def records_made(self, t, depth=0):
        """The classes whose objects an object of type t holds (itself, an array's elements, a container's
        elements); none through a pointer, a reference or a smart pointer."""
        t = t.get_canonical()
        key = t.spelling
        got = self.record_cache.get(key) if depth == 0 else None
        if got is not None:
            return got
        out = []
        while t.kind in (T.CONSTANTARRAY, T.INCOMPLETEARRAY):
            t = t.element_type.get_canonical()
        if t.kind not in (T.RECORD, T.POINTER, T.LVALUEREFERENCE, T.RVALUEREFERENCE, T.INVALID):
            d = t.get_declaration()  # a template's own `Row<T, N>`: its arguments wait for a use
            if d is not None and d.kind in RECORD_KINDS:
                out.append(self.record_name(d))
        elif t.kind == T.RECORD and depth < 4:
            d = t.get_declaration()
            if d is not None and not d.kind.is_invalid():
                out.append(self.record_name(d))
            if not t.spelling.startswith(("std::unique_ptr<", "std::shared_ptr<", "std::weak_ptr<",
                                          "std::function<")):
                for n in range(max(t.get_num_template_arguments(), 0)):
                    a = t.get_template_argument_type(n)
                    if a.kind != T.INVALID:
                        out.extend(self.records_made(a, depth + 1))
        if depth == 0:
            self.record_cache[key] = out
        return out

    def made(self, t, stack):
        """An object of type t is made here."""
        names = self.records_made(t)
        if names:
            fk = self.enclosing(stack)
            for name in names:
                self.creations.add((fk, name))

    def made_by_call(self, c, d, stack):
        """A constructor called, or a function template given the classes it makes (`make_unique<T>()`,
        `MakeSingleton<T>()`, a holder of T deduced from its argument)."""
        if d.kind == K.CONSTRUCTOR:
            owner = d.semantic_parent
            if owner is not None and owner.kind in RECORD_KINDS:
                self.creations.add((self.enclosing(stack), self.record_name(owner)))
            return
        try:
            n = d.get_num_template_arguments()
        except Exception:
            return
        for j in range(max(n, 0)):
            try:
                a = d.get_template_argument_type(j)
            except Exception:
                continue
            if a.kind != T.INVALID:
                self.made(a, stack)

    def decltype_operand(self, c):
        """Whether the expression c stands right inside `decltype(`: named for its type, never read."""
        f = c.extent.start.file
        if f is None:
            return False
        data = self.texts.get(f.name)
        if data is None:
            try:
                with open(f.name, "rb") as fh:
                    data = fh.read()
            except OSError:
                data = b""
            self.texts[f.name] = data
        off = c.extent.start.offset
        before = data[max(0, off - 40):off]
        return b"decltype" in before and re.search(rb"decltype\s*\(\s*[*&(]*\s*$", before) is not None

    # --- the walk ---
    def run(self, path, args, pch=None):
        self.local_alias = {}  # a function's local references live in one unit's walk
        index = ci.Index.create()
        try:
            tu = index.parse(path, args=args + ["-include-pch", pch] if pch else args)
            errors = [d for d in tu.diagnostics if d.severity >= ci.Diagnostic.Error]
            if pch and errors:
                # The standard headers' precompiled form did not fit this unit: parsed whole instead.
                tu = index.parse(path, args=args)
        except ci.TranslationUnitLoadError as e:
            self.problems.append("%s: not parsed (%s)" % (path, e))
            return
        errors = [d for d in tu.diagnostics if d.severity >= ci.Diagnostic.Error]
        if errors:
            self.problems.append("%s: %d parse errors, first: %s" % (self.rel_path(path), len(errors),
                                                                    errors[0]))
        main = os.path.realpath(path)
        self.walk_top(tu.cursor, main)

    def rel_path(self, p):
        p = os.path.realpath(p)
        return os.path.relpath(p, self.root)

    def walk_top(self, parent, main):
        for c in parent.get_children():
            f = c.location.file
            if f is None:
                continue
            rel = self.rel(f)
            if not is_product(rel):
                continue
            if c.kind in (K.NAMESPACE, K.LINKAGE_SPEC):
                self.walk_top(c, main)
                continue
            if os.path.realpath(f.name) != main:
                seen_key = (rel, c.extent.start.offset, c.kind.value)
                if seen_key in self.seen:
                    continue
                self.seen.add(seen_key)
            self.walk(c, [])

    def walk(self, c, stack):
        try:
            kind = c.kind
        except ValueError:  # a kind newer than this binding knows
            kind = None
        stack.append(c)
        inside = kind in FUNCTION_KINDS
        if inside:
            self.funcs.append([c, None])
        unevaluated = kind == K.CXX_UNARY_EXPR
        if unevaluated:
            self.unevaluated += 1
        children = None
        try:
            if kind == K.MEMBER_REF_EXPR or kind == K.DECL_REF_EXPR:
                d = c.referenced
                if d is None and kind == K.MEMBER_REF_EXPR:
                    d = dependent_member(c)
                    if d is None:
                        name = dependent_name(c)
                        if name:
                            self.dep_calls.add((self.enclosing(stack), name))
                if d is not None:
                    dk = d.kind
                    if dk == K.FIELD_DECL or dk == K.VAR_DECL:
                        key = self.member_key(d)
                        if key is not None:
                            self.use(c, stack, [(key, d, 0)])
                        elif dk == K.VAR_DECL and self.local_alias:
                            named = self.local_alias.get(self.last_place)
                            if named:
                                self.use(c, stack, named)
                    elif dk == K.PARM_DECL:
                        node = self.param_of(d)
                        if node is not None:
                            self.use(c, stack, [node])
                    elif dk in FUNCTION_KINDS:
                        self.note_call(d, stack)
                    elif dk == K.UNEXPOSED_DECL and self.local_alias:
                        named = self.local_alias.get(local_id(d))  # a structured binding's name
                        if named:
                            self.use(c, stack, named)
            elif kind == K.CALL_EXPR:
                d = c.referenced
                if d is None:
                    self.made(c.type, stack)  # `Row<T, N>(p)` in a template: a constructor known per use
                elif d.kind in FUNCTION_KINDS:
                    self.note_call(d, stack)
                    self.made_by_call(c, d, stack)
                    if d.spelling in BULK_WRITERS and not is_product(self.rel(d.location.file)):
                        self.bulk_write(c, stack)
                    elif is_product(self.rel(d.location.file)):
                        self.bulk_call(c, d, stack)
                        self.returned(c, d, stack)
            elif kind == K.OVERLOADED_DECL_REF:
                # A name whose overload is picked later (a template's address in a table): every candidate.
                for d in overloaded_decls(c):
                    if d.kind in FUNCTION_KINDS and is_product(self.rel(d.location.file)):
                        self.note_call(d, stack)
            elif kind in (K.CXX_REINTERPRET_CAST_EXPR, K.CSTYLE_CAST_EXPR):
                self.raw_words(c, stack)
            elif kind == K.MEMBER_REF:
                self.offset_of(c, stack)
            elif kind == K.FIELD_DECL:
                self.alias(c)
                owner = c.semantic_parent
                if owner is not None and owner.kind in RECORD_KINDS:
                    made = self.records_made(c.type)
                    if made:
                        self.contains.setdefault(self.record_name(owner), set()).update(made)
            elif kind == K.VAR_DECL:
                self.made(c.type, stack)
            elif kind == K.CXX_NEW_EXPR:
                if is_pointer(c.type):
                    self.made(strip_ref(c.type).get_pointee(), stack)
            elif kind == K.UNEXPOSED_DECL and c.spelling.startswith("["):
                self.decomposition(c, stack)
            elif kind == K.IF_STMT:
                children = self.live_branches(c)
            elif kind == K.INIT_LIST_EXPR:
                self.made(c.type, stack)
                self.aggregate(c, stack)
            elif kind == K.CONSTRUCTOR:
                self.member_inits(c, stack)
            elif kind == K.BINARY_OPERATOR:
                self.through_member_pointer(c, stack)
            elif kind in (K.STRUCT_DECL, K.CLASS_DECL, K.CLASS_TEMPLATE) and c.is_definition():
                self.note_bases(c)
            if kind in FUNCTION_KINDS and c.is_definition():
                self.defined.add(self.func_key(c))
            elif kind == K.LAMBDA_EXPR:
                p = next((ch for ch in c.get_children() if ch.kind == K.PARM_DECL), None)
                if p is not None and p.semantic_parent is not None:
                    self.defined.add(self.func_key(p.semantic_parent))
            for ch in (c.get_children() if children is None else children):
                self.walk(ch, stack)
        finally:
            stack.pop()
            if inside:
                self.funcs.pop()
            if unevaluated:
                self.unevaluated -= 1

    def live_branches(self, c):
        """The parts of an if that can run: a condition the compiler folds to a constant (`if (false)`,
        `if (kOff)` of a constexpr flag, `if (sizeof(int) == 0)`) leaves out its dead branch. The condition
        itself still runs. An if with an init statement or a declared condition is kept whole."""
        kids = list(c.get_children())
        if len(kids) not in (2, 3) or not kids[0].kind.is_expression() or not self.closes_condition(kids[0], kids[1]):
            return kids
        v = folded(kids[0])
        if v is None:
            return kids
        return kids[:1] + ([kids[1]] if v else kids[2:])

    @staticmethod
    def closes_condition(cond, then):
        """Whether `cond` is the whole condition of its if: the parenthesis closes right after it (not the
        `;` of an init statement, whose condition would then be taken for the branch)."""
        end, start = cond.extent.end, then.extent.start
        if end.file is None or start.file is None or end.file.name != start.file.name or end.offset > start.offset:
            return False
        tokens = cond.translation_unit.get_tokens(extent=ci.SourceRange.from_locations(end, start))
        first = next(iter(tokens), None)
        return first is not None and first.spelling == ")"

    def decomposition(self, c, stack):
        """`auto [a, b] = m;` copies every field of m's record (read); `auto& [a, b] = m;` names them, and
        the bindings' own uses decide (classify)."""
        if mutable_lref(c.type):
            return
        for key in self.record_fields(strip_ref(c.type)):
            self.note_read(key, c, stack)

    def note_call(self, d, stack):
        fk = self.func_key(d)
        self.called.add(fk)
        self.edges.add((self.enclosing(stack), fk))

    def note_bases(self, c):
        bases = []
        for ch in c.get_children():
            if ch.kind == K.CXX_BASE_SPECIFIER:
                b = ch.type.get_declaration()
                if b is not None and not b.kind.is_invalid():
                    t = specialized_template(b)
                    bases.append(self.qualname(t if t is not None else b))
        if bases:
            self.bases[self.qualname(c)] = bases

    def param_of(self, d):
        """A parameter that may name a member of the caller (a writable reference, or a writable pointer):
        (its node, None, how it names it), or None."""
        ck = local_id(d)
        if ck in self.param_cache:
            return self.param_cache[ck]
        out = None
        t = d.type.get_canonical()
        f = d.semantic_parent
        mode = 0 if mutable_lref(t) else 1 if t.kind == T.POINTER and mutable_pointer(t) else None
        if mode is None and t.kind == T.RVALUEREFERENCE and f is not None and f.kind == K.FUNCTION_TEMPLATE:
            mode = 0  # a forwarding reference: an lvalue argument is bound as it is
        if mode is not None and f is not None and f.kind in FUNCTION_KINDS and is_product(self.rel(d.location.file)):
            parms = [p for p in f.get_children() if p.kind == K.PARM_DECL]
            j = next((n for n, p in enumerate(parms) if local_id(p) == ck), None)
            if j is not None:
                out = (param_node(self.func_key(f), j), None, mode)
        self.param_cache[ck] = out
        return out

    def returned(self, call, f, stack):
        """A call of a product function that hands out a writable reference or pointer: what is done with
        it is done to what the function returns."""
        rt = f.result_type
        if rt is None:
            return
        rt = rt.get_canonical()
        mode = 0 if mutable_lref(rt) else 1 if rt.kind == T.POINTER and mutable_pointer(rt) else None
        if mode is not None:
            self.use(call, stack, [(RETURN + self.func_key(f), None, mode)])

    def through_member_pointer(self, c, stack):
        """`obj.*p`, `obj->*p`: a use of every member a pointer of p's type was taken to."""
        kids = list(c.get_children())
        if len(kids) != 2:
            return
        t = kids[1].type.get_canonical()
        if t.kind != T.MEMBERPOINTER or t.get_pointee().get_canonical().kind in (T.FUNCTIONPROTO,
                                                                                 T.FUNCTIONNOPROTO):
            return
        self.use(c, stack, [(MEMBER_POINTER + t.spelling, None, 0)])

    def use(self, c, stack, members):
        """One use of a member (or of a local reference or pointer naming members, a parameter, a returned
        reference, a member pointer type): sorted and kept. In an operand that is never evaluated (sizeof,
        decltype) it is none."""
        if self.unevaluated or self.decltype_operand(c):
            return
        for key, field, mode in members:
            self.pending_alias = self.pending_tag = None
            how = classify(self, stack, field, mode)
            alias = self.pending_alias
            if self.pending_tag:
                self.tag(key, self.pending_tag)
            if EXPLAIN:
                print("explain: %s:%d %s %s" % (self.rel(c.location.file), c.location.line, key, how))
            if how == "a" and isinstance(alias[0], str):
                # `auto& [a, b] = m;`: each binding names a field of m's record (and m through it).
                _, decl, whole = alias
                fields = list(strip_ref(decl.type).get_fields()) if whole else []
                names = [b for b in decl.get_children() if b.kind == K.UNEXPOSED_DECL]
                for n, b in enumerate(names):
                    named = self.local_alias.setdefault(local_id(b), [])
                    named.append((key, None, 0))
                    fk = self.member_key(fields[n]) if n < len(fields) else None
                    if fk is not None:
                        named.append((fk, fields[n], 0))
                self.tag(key, "structured binding")
            elif how == "a":
                # `auto& list = m_vList;`: the reference's own uses decide; through an element or a
                # field of the member, a write through it is a write, never a reset of the member.
                var, whole, amode = alias
                self.local_alias.setdefault(local_id(var), []).append((key, field if whole else None, amode))
                if amode:
                    self.tag(key, "pointer list" if amode == 1 else "table of pointers")
                if field is not None and key not in self.starts and \
                        field.type.get_canonical().kind == T.CONSTANTARRAY:
                    self.starts[key] = declared_default(field, self)  # an element starts as the array does
            else:
                if field is not None and how is not None and is_node(how) and key not in self.starts:
                    self.starts[key] = declared_default(field, self)
                self.note(how, key, c, stack)

    def offset_of(self, c, stack):
        """offsetof(Record, member) outside a static_assert: a column table a loader writes through."""
        if len(stack) < 2 or stack[-2].kind != K.UNEXPOSED_EXPR or c.referenced is None:
            return
        first = next(iter(stack[-2].get_children()), None)
        if first is None or first.kind != K.TYPE_REF:
            return
        if any(a.kind == K.STATIC_ASSERT for a in stack):
            return
        key = self.member_key(c.referenced)
        if key is not None:
            self.note_write(key, c, stack)

    def alias(self, c):
        """A reference member bound to another member by its declaration: one word, two names."""
        if c.type.get_canonical().kind != T.LVALUEREFERENCE:
            return
        key = self.member_key(c)
        if key is None:
            return
        for e in c.get_children():
            while e is not None and e.kind in (K.UNEXPOSED_EXPR, K.PAREN_EXPR):
                e = next(iter(e.get_children()), None)
            if e is not None and e.kind in (K.MEMBER_REF_EXPR, K.DECL_REF_EXPR) and e.referenced is not None:
                target = self.member_key(e.referenced)
                if target is not None and target != key:
                    self.aliases[key] = target
                return

    def record_fields(self, t, nested=False, depth=0):
        """The member keys of a record type (with nested records' members when asked)."""
        t = t.get_canonical()
        while t.kind in (T.CONSTANTARRAY, T.INCOMPLETEARRAY):
            t = t.element_type.get_canonical()
        if t.kind != T.RECORD or depth > 8:
            return []
        out = []
        for f in t.get_fields():
            k = self.member_key(f)
            if k is not None:
                out.append(k)
            if nested:
                out.extend(self.record_fields(f.type, True, depth + 1))
        return out

    def aggregate(self, c, stack):
        t = c.type.get_canonical()
        if t.kind != T.RECORD:
            return
        decl = t.get_declaration()
        if not is_product(self.rel(decl.location.file)):
            return
        # In a default member initialiser a field given its own declared start is given nothing.
        start_only = in_member_initialiser(stack)
        elems = list(c.get_children())
        positional = []
        for e in elems:
            if e.kind == K.UNEXPOSED_EXPR:
                kids = list(e.get_children())
                first = kids[0] if kids else None
                if first is not None and first.kind == K.MEMBER_REF:
                    key = self.member_key(first.referenced) if first.referenced else None
                    if key is not None and not (start_only and len(kids) > 1 and
                                                gives_start(self, first.referenced, kids[-1])):
                        self.note_write(key, first, stack)
                    elif key is not None:
                        self.tag(key, "given its own start")
                    continue
            positional.append(e)
        if not positional:
            return
        bases = sum(1 for ch in decl.get_children() if ch.kind == K.CXX_BASE_SPECIFIER)
        fields = [f for f in t.get_fields()]
        for f, e in zip(fields, positional[bases:]):
            key = self.member_key(f)
            if key is not None and not (start_only and gives_start(self, f, e)):
                self.note_write(key, c, stack)
            elif key is not None:
                self.tag(key, "given its own start")

    def bulk_write(self, call, stack):
        args = list(call.get_arguments())
        if not args:
            return
        a = strip_to_object(args[0])
        if a is None:
            return
        # Into a parameter of a template (a byte copier of any record): the callers' records.
        param = self.param_index(a, stack)
        if param is not None:
            self.bulk_params.add((param[0], param[1]))
        t = object_type(a)
        if t is None:
            return
        for key in self.record_fields(t, nested=True):
            self.note_bulk(key, call, stack)

    def raw_words(self, cast, stack):
        """A record's address cast to a writable pointer of plain words: every word of the record may be
        written through it."""
        if not mutable_pointer(cast.type):
            return
        pointee = strip_ref(cast.type).get_pointee().get_canonical()
        # Bytes are how a loader or a restore copies a stored record in; only a view by words writes.
        if pointee.kind in (T.RECORD, T.VOID, T.INVALID, T.CHAR_U, T.UCHAR, T.CHAR_S, T.SCHAR, T.ENUM):
            return
        kids = [k for k in cast.get_children() if k.kind != K.TYPE_REF]
        a = kids[-1] if kids else None
        while a is not None and a.kind in (K.UNEXPOSED_EXPR, K.PAREN_EXPR):
            a = next(iter(a.get_children()), None)
        if a is None or a.kind != K.UNARY_OPERATOR or first_token(a) != "&":
            return
        t = object_type(a)
        if t is None:
            return
        for key in self.record_fields(t, nested=True):
            self.note_bulk(key, cast, stack)

    def param_index(self, a, stack):
        """(function key, index) when expression a names (the address of) a parameter of its function."""
        if a.kind == K.UNARY_OPERATOR:
            kids = list(a.get_children())
            if len(kids) != 1:
                return None
            a = kids[0]
            while a.kind in (K.UNEXPOSED_EXPR, K.PAREN_EXPR):
                a = next(iter(a.get_children()), None)
                if a is None:
                    return None
        if a.kind != K.DECL_REF_EXPR or a.referenced is None or a.referenced.kind != K.PARM_DECL:
            return None
        for f in reversed(stack):
            if f.kind in FUNCTION_KINDS:
                parms = [p for p in f.get_children() if p.kind == K.PARM_DECL]
                for n, p in enumerate(parms):
                    if p == a.referenced or (p.spelling == a.referenced.spelling and
                                             p.location.offset == a.referenced.location.offset):
                        return (self.func_key(f), n)
                return None
            if f.kind == K.LAMBDA_EXPR:
                return None
        return None

    def bulk_call(self, call, f, stack):
        """A call handing a record (or a parameter) to a product function's writable parameter: kept
        until the end, when the byte copiers among the callees are known."""
        args = list(call.get_arguments())
        if not args:
            return
        params = param_types(f)
        callee = None
        for j, arg in enumerate(args[:len(params)]):
            if not (mutable_lref(params[j]) or mutable_pointer(params[j])):
                continue
            a = strip_to_object(arg)
            if a is None:
                continue
            if callee is None:
                callee = self.func_key(f)
            param = self.param_index(a, stack)
            if param is not None:
                self.bulk_edges.add((callee, j, param[0], param[1]))
                continue
            t = object_type(a)
            fields = self.record_fields(t, nested=True) if t is not None else []
            if fields:
                loc = call.location
                fk = ""
                for s in reversed(stack):
                    if s.kind in FUNCTION_KINDS:
                        fk = self.func_key(s)
                        self.note_entry(s, fk)
                        break
                self.bulk_pending.append((callee, j, tuple(fields), fk, (self.rel(loc.file), loc.line)))

    def member_inits(self, ctor, stack):
        """A constructor's member initialisers write a member when they take a value from outside."""
        kids = list(ctor.get_children())
        for i, ch in enumerate(kids):
            if ch.kind != K.MEMBER_REF or ch.referenced is None:
                continue
            key = self.member_key(ch.referenced)
            if key is None:
                continue
            j = i + 1
            outside = False
            while j < len(kids) and kids[j].kind not in (K.MEMBER_REF, K.TYPE_REF, K.COMPOUND_STMT,
                                                         K.TEMPLATE_REF):
                if takes_outside_value(kids[j]):
                    outside = True
                j += 1
            if outside:
                self.note_write(key, ch, stack + [ctor])
            elif j > i + 1:
                self.tag(key, "constructor's start")
                # A constant start value other than the declared default is a value given (and a clear
                # back to the declared default is then a new value too).
                start = evaluate(kids[j - 1], None, None, self)
                if start is None or start != declared_default(ch.referenced, self):
                    self.own_default.add(key)
                    self.note_write(key, ch, stack + [ctor])


def in_member_initialiser(stack):
    """Whether the walk stands in a member's default initialiser (not inside a function there)."""
    for a in reversed(stack):
        if a.kind == K.FIELD_DECL:
            return True
        if a.kind in FUNCTION_KINDS or a.kind == K.LAMBDA_EXPR:
            return False
    return False


def gives_start(unit, field, value):
    """Whether value is the field's own declared start."""
    start = declared_default(field, unit)
    return start is not None and evaluate(value, None, None, unit) == start


def strip_to_object(a):
    """Through casts, parentheses and pointer arithmetic to the object expression."""
    while a.kind in (K.UNEXPOSED_EXPR, K.PAREN_EXPR, K.BINARY_OPERATOR) or a.kind in CAST_KINDS:
        kids = [k for k in a.get_children() if k.kind != K.TYPE_REF]
        if not kids:
            return None
        a = kids[0] if a.kind == K.BINARY_OPERATOR else kids[-1]
    return a


def object_type(a):
    """The type of the object an address or pointer expression points at."""
    if a.kind == K.UNARY_OPERATOR and first_token(a) == "&":
        kids = list(a.get_children())
        return kids[0].type if kids else None
    if is_pointer(a.type):
        return strip_ref(a.type).get_pointee()
    return a.type  # an array, or an object bound to a reference


def takes_outside_value(e):
    k = e.kind
    if k == K.DECL_REF_EXPR or k == K.MEMBER_REF_EXPR:
        d = e.referenced
        if d is not None and d.kind in (K.PARM_DECL, K.VAR_DECL, K.FIELD_DECL):
            if d.kind == K.VAR_DECL and d.type.is_const_qualified():
                pass
            else:
                return True
    if k == K.CALL_EXPR:
        d = e.referenced
        if d is not None and d.kind != K.CONSTRUCTOR:
            return True
    if k in (K.CXX_THIS_EXPR, K.CXX_NEW_EXPR, K.LAMBDA_EXPR):
        return True
    return any(takes_outside_value(ch) for ch in e.get_children())


def same(a, b):
    """One expression seen from two sides (an argument list and the children)."""
    if a.kind != b.kind:
        return False
    x, y = a.extent, b.extent
    return x.start.offset == y.start.offset and x.end.offset == y.end.offset and \
        x.start.file is not None and y.start.file is not None and x.start.file.name == y.start.file.name


def first_token(c):
    for t in c.get_tokens():
        return t.spelling
    return None


def operator_token(parent, lhs):
    """The operator of a binary expression: the first token after its left operand."""
    end = lhs.extent.end.offset
    for t in parent.get_tokens():
        if t.extent.start.offset >= end:
            return t.spelling
    return None


def unary_token(parent, operand):
    toks = list(parent.get_tokens())
    if not toks:
        return None
    if parent.extent.start.offset == operand.extent.start.offset and \
            parent.extent.start.file and operand.extent.start.file and \
            parent.extent.start.file.name == operand.extent.start.file.name:
        return toks[-1].spelling  # postfix
    return toks[0].spelling


def param_types(f):
    try:
        return list(f.type.argument_types())
    except Exception:
        return []


def forwarding_or_value(f, j):
    """For a function template, whether parameter j of the pattern is a forwarding reference."""
    t = specialized_template(f)
    if t is None:
        return False
    parms = [p for p in t.get_children() if p.kind == K.PARM_DECL]
    if not parms:
        return False
    p = parms[j] if j < len(parms) else parms[-1]
    spelled = p.type.spelling
    return "&&" in spelled


def enclosing_result(stack, i):
    for a in reversed(stack[:i]):
        if a.kind in FUNCTION_KINDS:
            return a.result_type
        if a.kind == K.LAMBDA_EXPR:
            return None
    return None


def node_is_member(stack, i):
    """Whether stack[i] is the member itself (through parentheses and implicit casts only)."""
    for a in stack[i:-1]:
        if a.kind not in (K.PAREN_EXPR, K.UNEXPOSED_EXPR):
            return False
    return True


def local_id(d):
    loc = d.location
    return (loc.file.name if loc.file else None, loc.offset)


def is_local(var):
    p = var.semantic_parent
    return p is not None and (p.kind in FUNCTION_KINDS or p.kind == K.LAMBDA_EXPR)


def literal(text, floating):
    t = text.replace("'", "")
    if floating:
        return float(t.rstrip("fFlL"))
    return int(t.rstrip("uUlL"), 0)


def evaluate(e, key, default, unit):
    """The value of a constant expression, with the member `key` standing at `default` (None: unknown).
    A value-initialised object (`{}`, `T()`, `T(0, 0)`, `""`) counts as 0: what a member with no
    initialiser starts as."""
    if e is None:
        return None
    k = e.kind
    if k == K.INTEGER_LITERAL or k == K.FLOATING_LITERAL:
        toks = [t.spelling for t in e.get_tokens()]
        if len(toks) != 1:
            return None
        try:
            return literal(toks[0], k == K.FLOATING_LITERAL)
        except ValueError:
            return None
    if k == K.CXX_BOOL_LITERAL_EXPR:
        return 1 if first_token(e) == "true" else 0
    if k in (K.CXX_NULL_PTR_LITERAL_EXPR, K.GNU_NULL_EXPR):
        return 0
    if k == K.STRING_LITERAL:
        return 0 if first_token(e) == '""' else None
    kids = [ch for ch in e.get_children() if ch.kind not in (K.TYPE_REF, K.NAMESPACE_REF, K.TEMPLATE_REF)]
    if k in (K.PAREN_EXPR, K.UNEXPOSED_EXPR) or k in CAST_KINDS:
        if not kids:
            return 0 if k in (K.UNEXPOSED_EXPR, K.CXX_FUNCTIONAL_CAST_EXPR) and e.type.kind == T.RECORD else None
        return evaluate(kids[-1], key, default, unit) if len(kids) == 1 or k in CAST_KINDS else None
    if k == K.INIT_LIST_EXPR:
        vals = [evaluate(ch, key, default, unit) for ch in kids]
        return 0 if all(v == 0 for v in vals) else None
    if k in (K.MEMBER_REF_EXPR, K.DECL_REF_EXPR):
        d = e.referenced
        if d is None:
            return None
        if d.kind == K.ENUM_CONSTANT_DECL:
            return d.enum_value
        if key is not None and d.kind in (K.FIELD_DECL, K.VAR_DECL) and unit.member_key(d) == key:
            return default
        if isinstance(key, tuple) and d.kind == K.PARM_DECL and ("parm", local_id(d)) == key:
            return default
        return None
    if k == K.UNARY_OPERATOR:
        v = evaluate(kids[0], key, default, unit) if len(kids) == 1 else None
        op = first_token(e)
        if v is None:
            return None
        return {"-": -v, "+": v, "!": int(not v)}.get(op)
    if k == K.BINARY_OPERATOR and len(kids) == 2:
        x, y = (evaluate(ch, key, default, unit) for ch in kids)
        op = operator_token(e, kids[0])
        if op == "=":
            return y  # a = b = 0
        if x is None or y is None:
            return None
        if op == "/" and y == 0:
            return None
        return {"+": lambda: x + y, "-": lambda: x - y, "*": lambda: x * y, "/": lambda: x / y}.get(
            op, lambda: None)()
    if k == K.CONDITIONAL_OPERATOR and len(kids) == 3:
        a, b = evaluate(kids[1], key, default, unit), evaluate(kids[2], key, default, unit)
        return a if a is not None and a == b else None
    if k == K.CALL_EXPR:
        f = e.referenced
        args = list(e.get_arguments())
        vals = [evaluate(x, key, default, unit) for x in args]
        if f is not None and f.kind == K.CONSTRUCTOR:
            return 0 if all(v == 0 for v in vals) else None
        if f is None or any(v is None for v in vals) or is_product(unit.rel(f.location.file)):
            return None
        name = f.spelling
        if name in ("max", "fmax") and len(vals) == 2:
            return max(vals)
        if name in ("min", "fmin") and len(vals) == 2:
            return min(vals)
        if name == "clamp" and len(vals) == 3:
            return min(max(vals[0], vals[1]), vals[2])
        if name in ("abs", "fabs") and len(vals) == 1:
            return abs(vals[0])
        return None
    return None


def declared_default(field, unit):
    """The start value of a member from its declaration (0 with no initialiser), None when unknown."""
    if field is None or field.kind != K.FIELD_DECL:
        return None
    cache = unit.default_cache
    ck = local_id(field)
    if ck in cache:
        return cache[ck]
    toks = [t.spelling for t in field.get_tokens()]
    after = toks[toks.index(field.spelling) + 1:] if field.spelling in toks else []
    if "=" not in after and "{" not in after:
        v = 0
    else:
        init = [ch for ch in field.get_children() if ch.kind not in (K.TYPE_REF, K.NAMESPACE_REF, K.TEMPLATE_REF)]
        v = evaluate(init[-1], None, None, unit) if init else None
    cache[ck] = v
    return v


def brings_nothing(unit, field, rhs):
    """`member = value` where the value, with the member at its declared start, is that start again: a
    reset (`= 0` of a member that starts at 0), a copy of the member itself, `= max(m - 1, 0)`."""
    if field is None:
        return False
    key = unit.member_key(field)
    start = declared_default(field, unit)
    if key is None or start is None:
        return False
    v = evaluate(rhs, key, start, unit)
    return v is not None and v == start


def value_used(stack, j):
    """Whether the value of the expression stack[j] is used (it is not a statement of its own)."""
    while j > 0 and stack[j - 1].kind in (K.PAREN_EXPR, K.UNEXPOSED_EXPR):
        j -= 1
    if j == 0:
        return False
    parent, node = stack[j - 1], stack[j]
    if parent.kind in (K.COMPOUND_STMT, K.FOR_STMT, K.CXX_FOR_RANGE_STMT, K.CASE_STMT, K.DEFAULT_STMT,
                       K.LABEL_STMT):
        return False
    if parent.kind in (K.IF_STMT, K.WHILE_STMT, K.SWITCH_STMT, K.DO_STMT):
        # only the condition is used; a body without braces is a statement
        kids = list(parent.get_children())
        cond = kids[-1] if parent.kind == K.DO_STMT else (kids[0] if kids else None)
        return cond is not None and same(cond, node)
    return True


def iterator_use(unit, stack, j):
    """What a container suffers from an iterator `m.begin()` handed on (stack[j] is the call)."""
    node = stack[j]
    while j > 0:
        parent = stack[j - 1]
        if parent.kind in (K.UNEXPOSED_EXPR, K.PAREN_EXPR) or (
                parent.kind == K.CALL_EXPR and parent.referenced is not None and
                parent.referenced.kind == K.CONSTRUCTOR and
                any(same(a, node) for a in parent.get_arguments())):
            node = parent
            j -= 1
            continue
        if parent.kind == K.CALL_EXPR:
            f = parent.referenced
            if f is None or not any(same(a, node) for a in parent.get_arguments()) or \
                    is_product(unit.rel(f.location.file)):
                return "w"
            if f.spelling in REMOVERS:
                return "d"
            if f.spelling in LOOKERS:
                return "r"
            found = call_argument(parent, node)
            if found is not None and is_source(f.spelling, found[1], len(found[3])):
                return "r"
        return "w"
    return "w"


def is_source(name, j, n):
    """Whether argument j of n of a library algorithm is a range it only reads (`std::copy(first, last, to)`:
    the first two; `std::transform`: all but the destination and the operation)."""
    if name in ("copy", "copy_if", "copy_backward", "move", "move_backward", "partial_sum", "adjacent_difference",
                "unique_copy", "remove_copy", "remove_copy_if", "replace_copy", "replace_copy_if", "reverse_copy",
                "rotate_copy"):
        return j < 2 and n >= 3
    if name == "copy_n":
        return j == 0
    if name == "transform":
        return j < 2 or (n == 5 and j == 2)
    return name in ("accumulate", "reduce", "inner_product", "transform_reduce", "lexicographical_compare",
                    "includes", "is_permutation")


def tie_use(stack, j):
    """What `std::tie(m_a, m_b)` (stack[j]) does to its members: assigned to, it writes them; compared, copied
    or handed on, it reads them."""
    node = stack[j]
    while j > 0 and stack[j - 1].kind in (K.UNEXPOSED_EXPR, K.PAREN_EXPR):
        j -= 1
        node = stack[j]
    if j > 0 and stack[j - 1].kind == K.CALL_EXPR:
        call = stack[j - 1]
        f = call.referenced
        args = list(call.get_arguments())
        if f is not None and f.spelling == "operator=" and args and same(args[0], node):
            return "w"
    return "r"


def classify(unit, stack, field=None, mode=0):
    """'w' for a write, 'r' for a read, 'wr'/'dr' for both (a member function called on it, `return ++n;`),
    None for neither (sizeof); 'c' for a write that puts the member's start value back, 'd' for one that
    only counts it down, empties it or counts it on once it is non-zero, 'z' for a parameter given 0 (a
    reset of a member that starts at 0); 'a' when a local reference or pointer takes the member's name
    (unit.pending_alias: the variable, whether it names the whole member, and how); a node key when the
    object is handed to a parameter, returned by reference or taken as a member pointer (what is done
    there decides). `field` is the member's declaration when stack[-1] names the whole member; `mode` is 1
    when stack[-1] is a pointer to the object, 2 when it is an array of such pointers."""
    i = len(stack) - 1
    node = stack[i]
    cur = node.type
    member_type = cur
    arrow_ok = False
    if mode == 2:
        # Only an element of the array points at an object; the array handed on whole escapes.
        while i > 0 and stack[i - 1].kind in (K.PAREN_EXPR, K.UNEXPOSED_EXPR):
            i -= 1
        kids = list(stack[i - 1].get_children()) if i > 0 else []
        if not (i > 0 and stack[i - 1].kind == K.ARRAY_SUBSCRIPT_EXPR and kids and same(kids[0], stack[i])):
            return "wr"
        i -= 1
        node = stack[i]
        cur = node.type
        mode = 1
    at_pointer = mode == 1
    if at_pointer:
        arrow_ok = True
        if is_pointer(cur):
            member_type = strip_ref(cur).get_pointee()
    while i > 0:
        parent = stack[i - 1]
        k = parent.kind
        if k == K.PAREN_EXPR or k == K.UNEXPOSED_EXPR:
            node = parent
            i -= 1
            continue
        if at_pointer:
            how = pointer_step(unit, stack, i, parent, node)
            if how == "deref":
                node, cur = parent, parent.type
                arrow_ok = at_pointer = False
                i -= 1
                continue
            if how == "on":
                node = parent
                i -= 1
                continue
            if how != "object":
                return how
        if k in CAST_KINDS:
            if mutable_lref(parent.type):
                node, cur = parent, parent.type
                i -= 1
                continue
            return "r"
        if k == K.CXX_UNARY_EXPR:
            return None
        if k == K.ARRAY_SUBSCRIPT_EXPR:
            kids = list(parent.get_children())
            if kids and same(kids[0], node) and not (is_pointer(cur) and not arrow_ok):
                node, cur = parent, parent.type
                arrow_ok = at_pointer = False
                i -= 1
                continue
            return "r"
        if k == K.MEMBER_REF_EXPR:
            # node is the object of a member access
            if is_pointer(cur) and not arrow_ok:
                return "r"
            at_pointer = False
            d = parent.referenced
            if d is None:
                return "r"
            if d.kind == K.CXX_METHOD:
                if d.is_static_method() or d.is_const_method():
                    return "r"
                library = not is_product(unit.rel(d.location.file))
                if library and d.spelling in ITERATORS and i >= 2 and stack[i - 2].kind == K.CALL_EXPR:
                    return iterator_use(unit, stack, i - 2)
                if library and d.spelling in SHRINKERS and node_is_member(stack, i) and i >= 2 and \
                        stack[i - 2].kind == K.CALL_EXPR and \
                        (d.spelling != "reset" or not list(stack[i - 2].get_arguments())):
                    return "d"
                if d.spelling in ACCESSORS and i >= 2 and stack[i - 2].kind == K.CALL_EXPR:
                    node = stack[i - 2]
                    cur = node.type
                    arrow_ok = d.spelling == "operator->"
                    i -= 2
                    continue
                # A container only filled is written; any other call also works with what it holds.
                if library and d.spelling in SWAPPERS:
                    unit.pending_tag = "swap"
                return "w" if library and d.spelling in FILLERS else "wr"
            if d.kind == K.FIELD_DECL:
                node, cur = parent, parent.type
                arrow_ok = False
                i -= 1
                continue
            return "r"
        if k == K.CALL_EXPR:
            found = call_argument(parent, node)
            if found is None:
                return "r"
            f, j, params, args = found
            name = f.spelling
            if j < 0:
                if f.is_const_method():
                    return "r"
                if name == "operator=" and len(args) == 2 and node_is_member(stack, i):
                    reset = reset_kind(unit, stack, field, args[1])
                    if reset is not None:
                        return reset
                if name == "operator-=":
                    return "d"
                if name in ACCESSORS:
                    node, cur = parent, parent.type
                    arrow_ok = name == "operator->"
                    i -= 1
                    continue
                if is_pointer(cur) and not arrow_ok:
                    return "r"
                return "w"
            product = is_product(unit.rel(f.location.file))
            if name in ("erase", "erase_if") and j == 0 and not product:
                return "d"
            if name in PASS_THROUGH and not product:
                node, cur = parent, parent.type
                i -= 1
                continue
            if j >= len(params):
                # a scan's targets are written (`sscanf(text, "%d", m_sName)`); a print's are read
                return "w" if not product and name in SCANNERS and is_pointer(node.type) else "r"
            pt = params[j]
            if mutable_lref(pt):
                if product:
                    return handed_on(unit, f, j)
                if forwarding_or_value(f, j):
                    return "r"
                if name in ITERATORS or name == "data":
                    return iterator_use(unit, stack, i - 1)  # `std::begin(m_iTable)` handed on
                if name == "tie":
                    return tie_use(stack, i - 1)
                if name == "exchange" and j == 0 and node_is_member(stack, i) and len(args) == 2:
                    # the old value is given back (read); a new value that is the start again is none
                    reset = reset_kind(unit, stack, field, args[1])
                    if reset is not None:
                        return reset + "r"
                if name in SWAPPERS:
                    unit.pending_tag = "swap"
                    return "wr"
                if name in CALLERS:
                    unit.pending_tag = "handed to a callback"
                    return "wr"
                return "w"
            if any(strip_ref(t).kind in (T.CONSTANTARRAY, T.INCOMPLETEARRAY) for t in (cur, member_type)) and \
                    node is not stack[-1] and mutable_pointer(pt):
                return handed_on(unit, f, j) if product else library_pointer(f, j, len(args))
            return "r"
        if k == K.BINARY_OPERATOR:
            kids = list(parent.get_children())
            if kids and same(kids[0], node):
                op = operator_token(parent, node)
                if op == "=" and node_is_member(stack, i) and len(kids) == 2:
                    reset = reset_kind(unit, stack, field, kids[1])
                    if reset is not None:
                        return reset
                if op == "-=":
                    return "d"
                if op == "+=" and counts_itself(stack, i - 1, node):
                    return "d"
                if op in ASSIGN_OPS:
                    return "w"
                if op == ",":
                    return None
                # An array member offset by a count (`table + k` handed to a copy) writes as the array does.
                if op in ("+", "-") and strip_ref(cur).kind in (T.CONSTANTARRAY, T.INCOMPLETEARRAY) \
                        and mutable_pointer(parent.type):
                    node, cur = parent, parent.type
                    i -= 1
                    continue
            return "r"
        if k == K.COMPOUND_ASSIGNMENT_OPERATOR:
            kids = list(parent.get_children())
            if not kids or not same(kids[0], node):
                return "r"
            op = operator_token(parent, node)
            if op == "-=" or (op == "+=" and counts_itself(stack, i - 1, node)):
                return "d"
            return "w"
        if k == K.UNARY_OPERATOR:
            op = unary_token(parent, node)
            if op in ("++", "--"):
                # `if (m_iTick++ > 3)`, `return ++n;`: the old or new value is used too
                used = value_used(stack, i - 1)
                down = op == "--" or counts_itself(stack, i - 1, node)
                if op == "++" and down:
                    unit.pending_tag = "counts itself"
                return ("d" if down else "w") + ("r" if used else "")
            if op == "&":
                return address_taken(unit, stack, i - 1, member_type)
            return "r"
        if k == K.CONDITIONAL_OPERATOR:
            kids = list(parent.get_children())
            if kids and same(kids[0], node):
                return "r"
            node = parent
            i -= 1
            continue
        if k == K.VAR_DECL:
            if not mutable_lref(parent.type):
                return "r"
            if is_local(parent):
                unit.pending_alias = (parent, node_is_member(stack, i), 0)
                return "a"
            return "wr"
        if k == K.UNEXPOSED_DECL and parent.spelling.startswith("["):
            # `auto& [a, b] = m;`: the bindings' uses decide; a copy (`auto [a, b] = m;`) reads
            if not mutable_lref(parent.type):
                return "r"
            unit.pending_alias = ("bindings", parent, node_is_member(stack, i))
            return "a"
        if k == K.CXX_FOR_RANGE_STMT:
            kids = list(parent.get_children())
            if len(kids) >= 2 and same(kids[1], node) and kids[0].kind == K.VAR_DECL:
                if not mutable_lref(kids[0].type):
                    return "r"
                unit.pending_alias = (kids[0], False, 0)  # an element
                return "a"
            if len(kids) >= 2 and same(kids[1], node) and kids[0].kind == K.UNEXPOSED_DECL and \
                    kids[0].spelling.startswith("["):
                if not mutable_lref(kids[0].type):
                    return "r"
                unit.pending_alias = ("bindings", kids[0], True)  # an element's fields
                return "a"
            return "r"
        if k == K.RETURN_STMT:
            rt = enclosing_result(stack, i - 1)
            if rt is not None and mutable_lref(rt):
                return returned_from(unit, stack, i - 1)
            # An array member handed out as a pointer to its elements: the callers' uses decide.
            if rt is not None and strip_ref(cur).kind in (T.CONSTANTARRAY, T.INCOMPLETEARRAY) and \
                    mutable_pointer(rt):
                return returned_from(unit, stack, i - 1)
            return "r"
        if k == K.CONSTRUCTOR:
            # A member initialiser: a reference or pointer member bound to it keeps it for later.
            return "wr" if binds_member(parent, node) else "r"
        return "r"
    return "r"


def call_argument(call, node):
    """(callee, index of node among the callee's parameters, their types, the call's arguments), the index
    -1 for the object of a member operator; None when node is no argument of a known callee."""
    f = call.referenced
    args = list(call.get_arguments())
    j = next((n for n, a in enumerate(args) if same(a, node)), None)
    if f is None or j is None:
        return None
    params = param_types(f)
    if f.kind == K.CXX_METHOD and f.spelling.startswith("operator") and not f.is_static_method() and \
            len(args) == len(params) + 1:
        j -= 1
    return f, j, params, args


def pointer_step(unit, stack, i, parent, node):
    """One step up from a pointer to the object (stack[i] is node, parent stack[i - 1]): "deref" when the
    step reaches the object, "on" when the result still points at it, "object" when the ordinary rules
    take the step (an element or a field reached through it), or the use itself."""
    k = parent.kind
    if k == K.ARRAY_SUBSCRIPT_EXPR:
        kids = list(parent.get_children())
        return "object" if kids and same(kids[0], node) else None
    if k == K.MEMBER_REF_EXPR:
        return "object"
    if k in CAST_KINDS:
        t = strip_ref(parent.type)
        if t.kind == T.POINTER:
            return "on" if mutable_pointer(t) else "r"
        return None  # a pointer turned into a number or a truth value
    if k == K.UNARY_OPERATOR:
        op = unary_token(parent, node)
        if op == "*":
            return "deref"
        if op == "&":
            return "wr"  # the pointer's own address: followed no further
        return None  # moved on (++, --) or tested (!)
    if k == K.CALL_EXPR:
        found = call_argument(parent, node)
        if found is None:
            return "wr"
        f, j, params, _ = found
        if not 0 <= j < len(params):
            if f.spelling in SCANNERS and not is_product(unit.rel(f.location.file)):
                return "w"  # what a scan points at is written
            return "wr"  # a variadic call
        pt = params[j]
        if mutable_pointer(pt) or mutable_lref(pt):
            if is_product(unit.rel(f.location.file)):
                return handed_on(unit, f, j)
            return library_pointer(f, j, len(list(parent.get_arguments())))
        return "r"
    if k == K.RETURN_STMT:
        rt = enclosing_result(stack, i - 1)
        if rt is not None and mutable_pointer(rt):
            return returned_from(unit, stack, i - 1)
        return "r" if rt is not None and is_pointer(rt) else None
    if k == K.VAR_DECL:
        if not (mutable_pointer(parent.type) or mutable_lref(parent.type)):
            return "r" if is_pointer(parent.type) else None
        if is_local(parent) and strip_ref(parent.type).kind == T.POINTER:
            unit.pending_alias = (parent, True, 1)
            return "a"
        return "wr"
    if k == K.BINARY_OPERATOR:
        kids = list(parent.get_children())
        if len(kids) != 2:
            return None
        op = operator_token(parent, kids[0])
        if op in ("+", "-") and is_pointer(parent.type):
            return "on"
        if same(kids[1], node) and op == "=":
            return "wr" if mutable_pointer(kids[0].type) else "r"
        return None  # reseated, compared, or a distance between two pointers
    if k == K.COMPOUND_ASSIGNMENT_OPERATOR:
        return None
    if k == K.CONDITIONAL_OPERATOR:
        kids = list(parent.get_children())
        return None if kids and same(kids[0], node) else "on"
    if k == K.CXX_FOR_RANGE_STMT:
        return "r"
    return "wr"  # kept somewhere this check does not follow


def handed_on(unit, f, j):
    """A member given to parameter j of product function f by reference or pointer: the parameter's uses
    decide, unless an override may run instead (then it may be read and written)."""
    if is_virtual(f):
        return "wr"
    return param_node(unit.func_key(f), j)


def library_pointer(f, j=None, n=None):
    """A library function's writable pointer (an iterator too) handed as argument j of n: a look-up or the
    source range of a copy reads through it, a swap, a callback or a container that keeps the pointer may
    read and write, any other call (a copy's or a fill's destination, a sort) writes."""
    if f.spelling in LOOKERS or (j is not None and is_source(f.spelling, j, n)):
        return "r"
    # Kept in a container (a list of pointers) or handed to a callback: followed no further.
    return "wr" if f.spelling in SWAPPERS or f.spelling in CALLERS or f.spelling in FILLERS else "w"


def returned_from(unit, stack, i):
    """A member handed out by its function as a writable reference or pointer: the callers' uses decide."""
    for a in reversed(stack[:i]):
        if a.kind in FUNCTION_KINDS:
            if is_virtual(a):
                return "wr"
            return RETURN + unit.func_key(a)
        if a.kind == K.LAMBDA_EXPR:
            return "wr"
    return "wr"


def binds_member(ctor, node):
    """Whether the member initialiser of ctor that holds node starts a reference or pointer member."""
    target = None
    for ch in ctor.get_children():
        if ch.kind == K.MEMBER_REF:
            target = ch.referenced
        elif same(ch, node) or (ch.extent.start.offset <= node.extent.start.offset and
                                node.extent.end.offset <= ch.extent.end.offset and ch.kind != K.COMPOUND_STMT):
            if target is None:
                return False
            t = target.type.get_canonical()
            return t.kind in (T.LVALUEREFERENCE, T.POINTER)
    return False


def reset_kind(unit, stack, field, rhs):
    """How `member = rhs` counts when it brings no value: "c" (its start again), "z" (0 given to a
    parameter: the start of a member that starts at 0), or None (a write)."""
    if field is not None:
        return "c" if brings_nothing(unit, field, rhs) else None
    d = stack[-1].referenced if stack[-1].kind == K.DECL_REF_EXPR else None
    if d is None or d.kind != K.PARM_DECL:
        return None
    key = ("parm", local_id(d))
    if evaluate(rhs, key, 0, unit) != 0:
        return None
    return "c" if evaluate(rhs, key, 1, unit) == 1 else "z"


def tokens_of(c):
    return [t.spelling for t in c.get_tokens()]


def nonzero_test(cond, operand):
    """Whether condition tokens `cond` hold only while `operand` is not 0 (`t`, `t != 0`, `t > 0`,
    `t >= 1`, one term of an `&&`)."""
    while len(cond) > 2 and cond[0] == "(" and cond[-1] == ")":
        cond = cond[1:-1]
    terms, depth, start = [], 0, 0
    for n, t in enumerate(cond):
        if t in ("(", "["):
            depth += 1
        elif t in (")", "]"):
            depth -= 1
        elif t == "&&" and depth == 0:
            terms.append(cond[start:n])
            start = n + 1
    terms.append(cond[start:])
    m = len(operand)

    def number(t):
        try:
            return literal(t, False)
        except ValueError:
            return None

    for term in terms:
        while len(term) > 2 and term[0] == "(" and term[-1] == ")":
            term = term[1:-1]
        if term == operand:
            return True
        if len(term) == m + 2 and term[:m] == operand:
            op, v = term[m], number(term[m + 1])
            if v is not None and ((op == "!=" and v == 0) or (op == ">" and v >= 0) or (op == ">=" and v >= 1)):
                return True
        if len(term) == m + 2 and term[2:] == operand:
            op, v = term[1], number(term[0])
            if v is not None and ((op == "!=" and v == 0) or (op == "<" and v >= 0) or (op == "<=" and v >= 1)):
                return True
    return False


def counts_itself(stack, j, operand):
    """Whether the count on at stack[j] (`++t`, `t += k`) runs only while t is not 0: `if (t) ++t;`,
    `t != 0 && ++t > 9`, `t ? ++t : 0`. Such a counter never leaves 0 by itself."""
    want = tokens_of(operand)
    if not want:
        return False
    for a in range(j - 1, -1, -1):
        parent, child = stack[a], stack[a + 1]
        k = parent.kind
        if k in FUNCTION_KINDS or k == K.LAMBDA_EXPR:
            return False
        if k in (K.IF_STMT, K.CONDITIONAL_OPERATOR, K.BINARY_OPERATOR):
            kids = list(parent.get_children())
            if len(kids) < 2 or not same(kids[1], child):
                continue
            if k == K.BINARY_OPERATOR and operator_token(parent, kids[0]) != "&&":
                continue
            if nonzero_test(tokens_of(kids[0]), want):
                return True
    return False


def address_taken(unit, stack, i, member_type):
    """&member: what is done with the pointer decides (a member pointer: every `.*` of its type)."""
    if member_type.is_const_qualified():
        return "r"
    node = stack[i]
    t = node.type.get_canonical()
    if t.kind == T.MEMBERPOINTER:
        return MEMBER_POINTER + t.spelling
    ptr_type = t
    typed = node  # the last step with a type: a designator (`.field = &C::m`) is an untyped wrapper
    in_list = False
    while i > 0:
        parent = stack[i - 1]
        k = parent.kind
        if k in (K.PAREN_EXPR, K.UNEXPOSED_EXPR):
            node = parent
            if parent.type.kind not in (T.VOID, T.INVALID):
                typed = parent
            i -= 1
            continue
        if k == K.INIT_LIST_EXPR:
            # one of a list of pointers: a loop over it or a local table of pointers is followed
            in_list = True
            node = typed = parent
            i -= 1
            continue
        if k in CAST_KINDS:
            return "w" if mutable_pointer(parent.type) else "r"
        if k == K.CALL_EXPR:
            if in_list:
                return "wr"
            found = call_argument(parent, node)
            if found is None:
                return "wr"
            f, j, params, args = found
            if 0 <= j < len(params):
                if not mutable_pointer(params[j]):
                    return "r"
                if is_product(unit.rel(f.location.file)):
                    return handed_on(unit, f, j)
                return library_pointer(f, j, len(args))
            # a scan's target (`sscanf(text, "%d", &m_iValue)`) is written; a print's argument is read
            return "w" if f.spelling in SCANNERS and not is_product(unit.rel(f.location.file)) else "r"
        if k == K.VAR_DECL:
            vt = parent.type.get_canonical()
            if in_list:
                if vt.kind == T.CONSTANTARRAY and is_local(parent) and \
                        mutable_pointer(vt.element_type):
                    unit.pending_alias = (parent, True, 2)
                    return "a"
                inner = vt.element_type.get_canonical() if vt.kind == T.CONSTANTARRAY else vt
                if inner.kind == T.RECORD:
                    # it starts a field of a record (a local aggregate): kept where it is not followed
                    unit.pending_tag = "kept in a record's field"
                    return "wr" if mutable_pointer(ptr_type) else "r"
                unit.pending_tag = "table of pointers"
                return "wr" if mutable_pointer(vt.element_type if vt.kind == T.CONSTANTARRAY else vt) else "r"
            if not mutable_pointer(vt):
                return "r"
            if is_local(parent):
                unit.pending_alias = (parent, True, 1)
                return "a"
            return "wr"
        if k == K.CXX_FOR_RANGE_STMT:
            kids = list(parent.get_children())
            if in_list and len(kids) >= 2 and same(kids[1], node) and kids[0].kind == K.VAR_DECL:
                vt = kids[0].type.get_canonical()
                if vt.kind == T.POINTER and mutable_pointer(vt):
                    unit.pending_alias = (kids[0], True, 1)
                    return "a"
                unit.pending_tag = "pointer list"
                return "r"
            return "wr"
        if k == K.RETURN_STMT:
            if in_list:
                return "wr"
            rt = enclosing_result(stack, i - 1)
            if rt is None:
                return "wr"
            return returned_from(unit, stack, i - 1) if mutable_pointer(rt) else "r"
        if k == K.BINARY_OPERATOR:
            # assigned to a pointer: kept there; compared: neither read nor written
            kids = list(parent.get_children())
            if len(kids) == 2 and same(kids[1], node) and operator_token(parent, kids[0]) == "=":
                return "wr" if mutable_pointer(kids[0].type) else "r"
            return None
        if in_list:
            unit.pending_tag = "pointer list"
            return "wr"
        if mutable_pointer(typed.type):
            unit.pending_tag = "kept where it is not followed"
            return "wr"
        return "r"
    return "r"


# --- the compile database ---

def tu_args(entry):
    if "arguments" in entry:
        argv = list(entry["arguments"])
    else:
        argv = shlex.split(entry["command"])
    out = []
    skip = False
    for a in argv[1:]:
        if skip:
            skip = False
            continue
        if a in ("-o", "-MF", "-MT", "-MQ"):
            skip = True
            continue
        if a in ("-c", "-MD", "-MMD") or a.startswith("-W") or a.startswith("-fsanitize") or \
                a == entry["file"] or a.startswith("-fno-sanitize"):
            continue
        out.append(a)
    out += ["-w", "-Wno-everything"]
    return out


# The standard headers the product's units include most. Parsed once into a precompiled header for each
# set of flags, they cost a unit a quarter of its parse; the walk skips what they declare anyway.
STD_HEADERS = ("algorithm array atomic cctype cerrno cfloat charconv chrono climits cmath condition_variable cstdarg "
               "cstddef cstdint cstdio cstdlib cstring ctime deque functional initializer_list iterator limits list "
               "map memory mutex new numeric optional random set span sstream string string_view system_error "
               "thread tuple type_traits unordered_map unordered_set utility variant vector").split()


def flag_key(args):
    """A unit's flags without its include folders: units of one key can share a precompiled header."""
    out, skip = [], False
    for a in args:
        if skip:
            skip = False
            continue
        if a in ("-I", "-isystem", "-iquote"):
            skip = True
            continue
        if a.startswith("-I") or a.startswith("-isystem") or a.startswith("-iquote"):
            continue
        out.append(a)
    return tuple(out)


def make_pchs(items, folder):
    """A precompiled header of STD_HEADERS for each flag key of items, by key; a key whose header would
    not build is left out, and its units are parsed whole."""
    header = os.path.join(folder, "std.h")
    with open(header, "w") as f:
        f.write("".join("#include <%s>\n" % h for h in STD_HEADERS))
    pchs = {}
    for _, args in items:
        key = flag_key(args)
        if key in pchs:
            continue
        pchs[key] = None
        try:
            tu = ci.Index.create().parse(header, args=list(key) + ["-x", "c++-header"])
            if any(d.severity >= ci.Diagnostic.Error for d in tu.diagnostics):
                continue
            path = os.path.join(folder, "std%d.pch" % len(pchs))
            tu.save(path)
            pchs[key] = path
        except (ci.TranslationUnitLoadError, ci.TranslationUnitSaveError):
            continue
    return pchs


def gather_parallel(root, build, jobs):
    db_path = os.path.join(build, "compile_commands.json")
    with open(db_path) as f:
        db = json.load(f)
    items = []
    seen = set()
    for e in db:
        path = e["file"]
        if not os.path.isabs(path):
            path = os.path.join(e.get("directory", build), path)
        path = os.path.realpath(path)
        rel = os.path.relpath(path, root)
        if not is_product(rel) or path in seen:
            continue
        seen.add(path)
        items.append((path, tu_args(e)))
    items.sort(key=lambda it: -os.path.getsize(it[0]))
    folder = tempfile.mkdtemp(prefix="wordcheck-")
    try:
        pchs = make_pchs(items, folder)
        items = [(path, args, pchs.get(flag_key(args))) for path, args in items]
        return gather_items(root, items, jobs)
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def gather_items(root, items, jobs):
    jobs = max(1, min(jobs, len(items)))
    # Each worker takes every jobs-th unit of the size-sorted list, keeps what it saw, and hands it
    # over once: headers shared by its units are walked once per worker.
    shares = [items[n::jobs] for n in range(jobs)]
    if jobs == 1:
        parts = [run_share((root, shares[0]))]
    else:
        ctx = multiprocessing.get_context("fork")
        with ctx.Pool(jobs) as pool:
            parts = pool.map(run_share, [(root, s) for s in shares], chunksize=1)
    decls = {}
    uses = {t: {} for t in USE_TABLES}
    called, always, names, problems, aliases, own_default = set(), set(), {}, [], {}, set()
    bulk_params, bulk_edges, bulk_pending = set(), set(), []
    flows, defined, edges, bases, starts, via = {}, set(), set(), {}, {}, {}
    dep_calls, class_entry, creations, contains = set(), {}, set(), {}
    for part in parts:
        class_entry.update(part["class_entry"])
        creations |= part["creations"]
        for k, v in part["contains"].items():
            contains.setdefault(k, set()).update(v)
        for k, v in part["via"].items():
            via.setdefault(k, set()).update(v)
        starts.update(part["starts"])
        for k, v in part["flows"].items():
            merge_uses(flows.setdefault(k, {}), v)
        defined |= part["defined"]
        edges |= part["edges"]
        dep_calls |= part["dep_calls"]
        bases.update(part["bases"])
        aliases.update(part["aliases"])
        bulk_params |= part["bulk_params"]
        bulk_edges |= part["bulk_edges"]
        bulk_pending.extend(part["bulk_pending"])
        for k, v in part["decls"].items():
            decls.setdefault(k, v)
        for t in USE_TABLES:
            merge_uses(uses[t], part[t])
        called.update(part["called"])
        always.update(part["always"])
        own_default.update(part["own_default"])
        names.update(part["names"])
        problems.extend(part["problems"])
    # A call by name on an object of a template's type names every product function of that name.
    by_name = {}
    for fk in names:
        spelling, _, where = fk.partition("@")
        if is_product(where.rsplit(":", 1)[0]):
            by_name.setdefault(spelling, []).append(fk)
    for caller, name in dep_calls:
        for fk in by_name.get(name, ()):
            edges.add((caller, fk))
            called.add(fk)
    # Byte copiers: a parameter a copy writes into, and every parameter handed on to one.
    grew = True
    while grew:
        grew = False
        for callee, j, caller, n in bulk_edges:
            if (callee, j) in bulk_params and (caller, n) not in bulk_params:
                bulk_params.add((caller, n))
                grew = True
    for callee, j, fields, fk, where in bulk_pending:
        if (callee, j) in bulk_params:
            merge_uses(uses["bulk"], {key: {fk: tuple(where)} for key in fields})
    # A reference member's uses are its target's uses.
    for alias, target in aliases.items():
        decls.pop(alias, None)
        for t in USE_TABLES:
            merge_uses(uses[t], {target: uses[t].pop(alias, {})})
        merge_uses(flows.setdefault(target, {}), flows.pop(alias, {}))
        if alias in own_default:
            own_default.add(target)
    resolve_flows(uses, flows, defined, via)
    # A parameter given 0: a reset of a member that starts at 0, a value for any other.
    for key, at in uses.pop("zeros").items():
        start = starts.get(key)
        merge_uses(uses["clears" if start == 0 else "writes"], {key: at})
    return {"units": len(items), "decls": decls, "uses": uses, "called": sorted(called),
            "always": sorted(always), "names": names, "problems": problems, "own_default": sorted(own_default),
            "edges": sorted(edges), "bases": bases, "via": {k: sorted(v) for k, v in via.items() if not is_node(k)},
            "class_entry": class_entry, "creations": sorted(creations),
            "contains": {k: sorted(v) for k, v in contains.items()}}


def resolve_flows(uses, flows, defined, via):
    """Gives each member what is done to the parameters, returned references and member pointer types it
    is handed to, then drops those nodes. A parameter's uses count at the call (where the member is
    handed over); a returned reference's and a member pointer's where they stand."""
    memo = {}

    def reached(node):
        seen, todo = set(), [node]
        while todo:
            n = todo.pop()
            if n not in seen:
                seen.add(n)
                todo.extend(flows.get(n, ()))
        return seen

    def effective(node, visiting):
        if node in memo:
            return memo[node]
        if node in visiting:
            return {}
        visiting.add(node)
        out = {t: dict(uses[t].get(node, {})) for t in USE_TABLES}
        if node.startswith(PARAM) and node[len(PARAM):].rsplit("|", 1)[0] not in defined:
            out["unknown"] = True  # a body this check never saw: may read and write
        for target, at in flows.get(node, {}).items():
            add(out, target, at, visiting)
        visiting.discard(node)
        memo[node] = out
        return out

    def add(out, target, at, visiting):
        e = effective(target, visiting)
        if target.startswith(PARAM):
            tables = [t for t in USE_TABLES if e.get(t)]
            if e.get("unknown"):
                tables += ["reads", "writes"]
            for t in tables:
                d = out.setdefault(t, {})
                for fk, loc in at.items():
                    if fk not in d or loc < d[fk]:
                        d[fk] = loc
        else:
            for t in USE_TABLES:
                d = out.setdefault(t, {})
                for fk, loc in e.get(t, {}).items():
                    if fk not in d or loc < d[fk]:
                        d[fk] = loc

    for key in list(flows):
        if is_node(key):
            continue
        got = {}
        for target, at in flows[key].items():
            add(got, target, at, set())
            for t in reached(target):
                via.setdefault(key, set()).update(via.get(t, ()))
        for t in USE_TABLES:
            if got.get(t):
                merge_uses(uses[t], {key: got[t]})
    for t in USE_TABLES:
        for key in [k for k in uses[t] if is_node(k)]:
            del uses[t][key]


def merge_uses(dst, src):
    for k, v in src.items():
        d = dst.setdefault(k, {})
        for fk, loc in v.items():
            if fk not in d or loc < d[fk]:
                d[fk] = loc


def run_share(arg):
    root, share = arg
    sys.setrecursionlimit(20000)
    u = Unit(root)
    for path, args, pch in share:
        u.run(path, args, pch)
    out = {t: getattr(u, t) for t in USE_TABLES}
    out.update(decls=u.decls, called=u.called, always=u.always, names=u.func_names, problems=u.problems,
               aliases=u.aliases, bulk_params=u.bulk_params, bulk_edges=u.bulk_edges,
               bulk_pending=u.bulk_pending, own_default=u.own_default, flows=u.flows, defined=u.defined,
               edges=u.edges, dep_calls=u.dep_calls, bases=u.bases, starts=u.starts, via=u.via,
               class_entry=u.class_entry, creations=u.creations, contains=u.contains)
    return out


# --- the lists ---

def read_list(path):
    """Entries of a list file: 'Class::member: why' lines; '#' comments and area headers skipped."""
    out = {}
    if not os.path.exists(path):
        return out
    with open(path) as f:
        for n, line in enumerate(f, 1):
            s = line.strip()
            if not s or s.startswith("#"):
                continue
            name, _, why = s.partition(" ")
            name = name.rstrip(":")
            out[name] = (n, why.strip())
    return out


HALVES = {
    "unwritten": ("Members the game reads and writes nowhere, known and not yet mended, by area.",
                  "By where it is read: that is the part of the game that runs on the missing word."),
    "unread": ("Members the game writes and reads nowhere, known and not yet mended, by area.",
               "By where it is written: that part of the game sets a word nobody looks at."),
    "dormant": ("Members the game reads only in functions nothing in the game calls, by area.",
                "By where it is read: the dormant reader's part, or its twin's writer, is still to join."),
}


def write_open(path, findings, half="unwritten"):
    groups = {}
    for key, where in findings.items():
        groups.setdefault(area_of(where[0]), []).append((key, where))
    order = [a for a, _ in AREAS] + [OTHER_AREA]
    lines = ["# " + HALVES[half][0],
             "# Regenerated (with the other open list) by: tools/wordcheck/wordcheck.py --build build --update-open",
             ""]
    for area in order:
        if area not in groups:
            continue
        lines.append("# %s" % area)
        for key, where in sorted(groups[area]):
            lines.append("%s %s:%d" % (key, where[0], where[1]))
        lines.append("")
    with open(path, "w") as f:
        f.write("\n".join(lines).rstrip("\n") + "\n")


# --- twins: one word built under two names, one only read, the other only written ---

# The battle world is filled by its owners: a word it reads may be written under another name there.
LINKED = {"XBattleWorld": ("CXGameUIScene", "CXGameUIStage", "CXGameUIParams", "CXGameUISingletons")}
for _owner in LINKED["XBattleWorld"]:
    LINKED.setdefault(_owner, ("XBattleWorld",))
# The battle's objects: a shot's word and a unit's word may name one value.
FAMILY_ROOTS = ("CXObj",)
TWIN_SCORE = 0.6
TWINS_SHOWN = 3
# A member declared this close to a member read and written nowhere, of the same type, is offered too:
# a word built under two names is often declared twice side by side.
NEIGHBOUR_LINES = 4
# Each further function that reads a member that is also written makes it a weaker twin: a word the game
# uses all over is a word of its own.
READER_COST = 0.05
SPELLINGS = (("colour", "color"),)


def record_of(key):
    return key.rsplit("::", 1)[0] if "::" in key else ""


@functools.lru_cache(maxsize=None)
def name_words(key):
    """A member's name without its m_ and type prefix (`m_iTick`, `m_XGlow`), lower case, and split into its
    words; a number is no word of its own (`m_vColor2` is a colour)."""
    name = key.rsplit("::", 1)[-1]
    if name.startswith("m_"):
        name = name[2:]
    core = re.sub(r"^(?:[a-z]+|X)(?=[A-Z])", "", name) or name
    words = re.findall(r"[A-Z]+(?=[A-Z][a-z]|\d|\b)|[A-Z]?[a-z]+", core)
    core = core.lower()
    for british, american in SPELLINGS:
        core = core.replace(british, american)
    return core, {dict(SPELLINGS).get(w.lower(), w.lower()) for w in words}


def closeness(a, b, floor=0.0):
    """How close two names are (the spelling's likeness or the share of words, the larger); below floor
    only some value below it."""
    (ca, wa), (cb, wb) = name_words(a), name_words(b)
    shared = {w for w in wa & wb if len(w) > 2}
    overlap = len(shared) / min(len(wa), len(wb)) if shared else 0.0
    m = difflib.SequenceMatcher(None, ca, cb)
    if m.real_quick_ratio() < max(overlap, floor) or m.quick_ratio() < max(overlap, floor):
        return overlap
    return max(m.ratio(), overlap)


def family_of(bases, roots=FAMILY_ROOTS):
    """The records that derive, at any depth, from one of roots (with the roots): the battle's objects."""
    children = {}
    for rec, bs in bases.items():
        for b in bs:
            children.setdefault(b, []).append(rec)
    out = set()
    todo = [r for r in roots]
    while todo:
        r = todo.pop()
        if r in out:
            continue
        out.add(r)
        todo.extend(children.get(r, ()))
    return out


def by_record(keys):
    out = {}
    for key in keys:
        out.setdefault(record_of(key), []).append(key)
    return out


def twin_pool(key, grouped, family):
    """The members of grouped that may be key's twin: those of its record and its linked records, and
    (second) those of the other records of its family."""
    rec = record_of(key)
    pool = grouped.get(rec, []) + [k for r in LINKED.get(rec, ()) for k in grouped.get(r, [])]
    kin = [k for r in family if r != rec for k in grouped.get(r, [])] if rec in family else []
    return [k for k in pool if k != key], kin


def twin_table(findings, write_only, decls, family=frozenset(), both=None, places=None):
    """Candidate twins, best first, of two kinds.
    For every member read and written nowhere (or read only where nothing calls): the members written and
    read nowhere of its record (and the records linked to it) with a close name, or a near name and the
    same type, and those of the same type and a close name in the other records of its family; then the
    members of the same type that are also read elsewhere (`both`) with a close name; and the nearest
    written member of the same type declared just before it and just after it in its record, when it is
    written only from outside its record's folder, in folders where the member is read.
    For every member written and read nowhere: the members of the same type and a close name that are also
    written elsewhere. A member also used elsewhere costs READER_COST for each further function reading it."""
    both, places = both or {}, places or {}
    kind_of = {k: v[2] for k, v in decls.items()}
    only, used = by_record(write_only), by_record(both)
    table = {}

    def score(key, other, in_kin, strict):
        kind = kind_of.get(key)
        same_type = kind is not None and kind_of.get(other) == kind
        if (in_kin or strict) and not same_type:
            return None  # across the family, or a word also in use, only a close name of the same type
        near = closeness(key, other, TWIN_SCORE if in_kin or strict else TWIN_SCORE - (0.15 if same_type else 0.0))
        if (in_kin or strict) and near < TWIN_SCORE:
            return None
        rank = near + (0.15 if same_type else 0.0)
        if other in both:
            rank -= READER_COST * min(both[other]["readers"] - 1, 4)
        return (-rank, other, near, same_type, "") if rank >= TWIN_SCORE else None

    def ranked(key, groups):
        scored = []
        for grouped, strict in groups:
            pool, kin = twin_pool(key, grouped, family)
            for other in pool + kin:
                s = score(key, other, other in kin, strict)
                if s is not None:
                    scored.append(s)
        return [s[1:] for s in sorted(scored)[:TWINS_SHOWN]]

    def neighbours(key, offered):
        """The nearest written member of the same type before and after key in its declaration."""
        f, line, kind = decls.get(key, (None, 0, None))
        best = {}
        for other in only.get(record_of(key), []) + used.get(record_of(key), []):
            of, oline, okind = decls.get(other, (None, 0, None))
            gap = oline - line
            if other == key or other in offered or of != f or okind != kind or abs(gap) > NEIGHBOUR_LINES:
                continue
            read_in, written_in = places.get(key, ((), ()))[0], places.get(other, ((), ()))[1]
            if not written_in or not written_in <= read_in or os.path.dirname(f) in written_in:
                continue  # not set from outside its record by the part of the game that reads key
            side = gap >= 0
            if side not in best or (abs(gap), other) < (abs(best[side][0]), best[side][1]):
                best[side] = (gap, other)
        return [(other, closeness(key, other), True, "declared %d line%s %s" % (
            abs(gap), "" if abs(gap) == 1 else "s", "after" if gap >= 0 else "before"))
            for gap, other in sorted(best.values())]

    for key in findings:
        offered = ranked(key, ((only, False), (used, True)))
        offered += neighbours(key, {o[0] for o in offered})
        if offered:
            table[key] = offered
    for key in write_only:
        offered = ranked(key, ((used, True),))
        if offered:
            table[key] = offered
    return table


def twin_text(other, score, same_type, where, write_only, both, reading=False):
    """One offered twin: where it is written (or, under a member written and read nowhere, read)."""
    if other in write_only:
        f, line = write_only[other]
        seen = "written at %s:%d" % (f, line)
    else:
        use = both[other]
        first, then = ("read", "written") if reading else ("written", "read")
        seen = "%s at %s:%d, also %s at %s:%d" % (first, use[first][0], use[first][1], then, use[then][0],
                                                  use[then][1])
    return "%s (%s; name %.2f%s%s)" % (other, seen, score, ", same type" if same_type else "",
                                        "; " + where if where else "")


def write_twins(path, table, findings, write_only, both, status):
    lines = ["# Candidate twins: a member read and written nowhere (or read only where nothing calls) <-",
             "# members written and read nowhere in its record (for the battle world, also in the scene, the",
             "# stage, the parameter block and the data singleton) whose name or type is close, those of",
             "# the same type and a close name in the other battle object classes, those of the same type and",
             "# a close name that are also read, and the written ones of its type declared beside it;",
             "# a member written and read nowhere -> the members of its type and a close name also written.",
             "# Join each real pair under one name.",
             ""]
    for key in sorted((k for k in table if k in findings), key=lambda k: (findings[k], k)):
        f, line = findings[key]
        lines.append("%s (read at %s:%d; %s)" % (key, f, line, status[key]))
        for other, score, same_type, where in table[key]:
            lines.append("    <- " + twin_text(other, score, same_type, where, write_only, both))
    lines.append("")
    for key in sorted((k for k in table if k not in findings), key=lambda k: (write_only[k], k)):
        f, line = write_only[key]
        lines.append("%s (written at %s:%d; %s)" % (key, f, line, status[key]))
        for other, score, same_type, where in table[key]:
            lines.append("    -> " + twin_text(other, score, same_type, where, write_only, both, True))
    text = "\n".join(lines).rstrip("\n") + "\n"
    if path == "-":
        sys.stdout.write(text)
    else:
        with open(path, "w") as f:
            f.write(text)


def load_results(path):
    with open(path) as f:
        g = json.load(f)
    g["uses"] = {t: {k: {fk: tuple(loc) for fk, loc in r.items()} for k, r in table.items()}
                 for t, table in g["uses"].items()}
    g["decls"] = {k: tuple(v) for k, v in g["decls"].items()}
    g["edges"] = [tuple(e) for e in g.get("edges", [])]
    g["creations"] = [tuple(e) for e in g.get("creations", [])]
    return g


def reachable(g):
    """The functions that can run: those named from code outside any function (tables, initialisers),
    the entry points the platform and the runtime call (main, JNI exports, operators), the constructors,
    destructors and virtual members of every class an object of which is made where code can run (or held
    by such an object, or a base of its class), and every function named by one that can run."""
    always = set(g["always"])
    class_entry = g.get("class_entry", {})
    if not TRANSITIVE_LIVE:
        return always | set(class_entry) | set(g["called"]) | {""}
    by_class = {}
    for fk, cls in class_entry.items():
        by_class.setdefault(cls, []).append(fk)
    made_in = {}
    for fk, cls in g.get("creations", ()):
        made_in.setdefault(fk, set()).add(cls)
    holds = g.get("contains", {})
    bases = g.get("bases", {})
    callees = {}
    for caller, callee in g["edges"]:
        callees.setdefault(caller, []).append(callee)
    out, made = set(), set()
    todo = list(always | {""})
    while todo:
        f = todo.pop()
        if f in out:
            continue
        out.add(f)
        todo.extend(c for c in callees.get(f, ()) if c not in out)
        # An object made here: its class's (and its bases', and its members' classes') entry points run.
        kinds = [c for c in made_in.get(f, ()) if c not in made]
        while kinds:
            cls = kinds.pop()
            if cls in made:
                continue
            made.add(cls)
            todo.extend(fk for fk in by_class.get(cls, ()) if fk not in out)
            kinds.extend(c for c in list(bases.get(cls, ())) + list(holds.get(cls, ())) if c not in made)
    return out


def sort_uses(g):
    """Findings of the three kinds from what the parse gathered: read and written nowhere, written and
    read nowhere, read only where nothing calls."""
    uses, names = g["uses"], g["names"]
    runs = reachable(g)

    def live(fk):
        return fk in runs

    def live_locs(table, key):
        return [loc for fk, loc in table.get(key, {}).items() if live(fk)]

    own_default = set(g["own_default"])
    reads = uses["reads"]
    # Only uses in functions that can run count: a read in a function nothing calls reads nothing.
    live_reads, dormant = {}, {}
    for key in reads:
        locs = live_locs(reads, key)
        if locs:
            live_reads[key] = min(locs)
        elif reads[key]:
            dormant[key] = min(reads[key].values())
    findings, notes, both, places = {}, {}, {}, {}
    for key, where in live_reads.items():
        real = [t for t in ("writes", "bulk") + (("clears",) if key in own_default else ())]
        written = [loc for t in real for loc in live_locs(uses[t], key)]
        if written:
            both[key] = {"read": where, "written": min(written),
                         "readers": sum(1 for fk in reads[key] if live(fk))}
            continue
        findings[key] = where
        weak = sorted({names.get(fk, fk) for t in ("clears", "drops") for fk in uses[t].get(key, {})
                       if live(fk)})
        dead = sorted({names.get(fk, fk) for t in real for fk in uses[t].get(key, {})})
        said = []
        if weak:
            said.append("only put back to its start, counted down or emptied, by: %s"
                        % ", ".join(weak))
        if dead:
            said.append("its writers run nowhere in the game: %s" % ", ".join(dead))
        if said:
            notes[key] = " (%s)" % "; ".join(said)
    # A record's words filled by a byte copy are its stored layout: a word nobody named is no finding.
    write_only = {}
    for key in set(uses["writes"]) | set(uses["clears"]) | set(uses["drops"]):
        if key in reads and reads[key]:
            continue
        locs = live_locs(uses["writes"], key) + live_locs(uses["clears"], key) + live_locs(uses["drops"], key)
        if locs:
            write_only[key] = min(locs)
    for key in dormant:
        readers = sorted({names.get(fk, fk) for fk in reads[key]})
        written = any(live_locs(uses[t], key) for t in ("writes", "bulk", "clears", "drops"))
        notes[key] = " (in %s; %s)" % (", ".join(readers), "written in the game" if written else "written nowhere")
    # Where each member of a twin search is read and written (the folders): a twin declared beside a member
    # is offered only when it is set from outside, by the part of the game that reads the member.
    for key in list(findings) + list(dormant) + list(write_only) + list(both):
        read_at = [loc for loc in reads.get(key, {}).values()] if key in dormant else live_locs(reads, key)
        write_at = [loc for t in ("writes", "bulk", "clears", "drops") for loc in live_locs(uses[t], key)]
        places[key] = ({os.path.dirname(f) for f, _ in read_at}, {os.path.dirname(f) for f, _ in write_at})
    return findings, notes, write_only, dormant, both, places


def check_half(lists, found, text, show_open, out):
    """Prints a half's findings against its two lists; returns (new, open, allowed) counts and whether
    it fails."""
    (allowed_path, allowed), (open_path, opened) = lists
    counts = [0, 0, 0]
    for key in sorted(found, key=lambda k: found[k]):
        line = text(key)
        if key in allowed:
            counts[2] += 1
        elif key in opened:
            counts[1] += 1
            if show_open:
                out.append("open: " + line)
        else:
            counts[0] += 1
            out.append(line)
    stale = 0
    for path, entries in lists:
        for key, (n, _) in sorted(entries.items(), key=lambda e: e[1][0]):
            if key not in found:
                stale += 1
                out.append("%s:%d %s: no longer a finding; take it off the list" % (path, n, key))
    return counts, counts[0] > 0 or stale > 0


def shared_reasons(lists):
    """Entries of the allowed lists whose reason is word for word another entry's: each reason speaks of its
    own member. lists: [(shown path, entries)]; returns the lines to print."""
    first, out = {}, []
    for path, entries in lists:
        for key, (n, why) in sorted(entries.items(), key=lambda e: e[1][0]):
            said = " ".join(why.split())
            if not said:
                continue
            if said in first:
                out.append("%s:%d %s: the same reason as %s:%d %s; give each its own" % (
                    (path, n, key) + first[said]))
            else:
                first[said] = (path, n, key)
    return out


def main(argv=None):
    here = os.path.dirname(os.path.realpath(__file__))
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--root", default=os.path.realpath(os.path.join(here, "..", "..")),
                    help="the source tree (default: this repository)")
    ap.add_argument("--build", default=None, help="the build folder with compile_commands.json")
    ap.add_argument("--allowed", default=None, help="the allow-list (default: allowed.txt beside this)")
    ap.add_argument("--open", dest="open_list", default=None,
                    help="the list of known findings (default: open.txt beside this)")
    ap.add_argument("--allowed-unread", default=None,
                    help="the allow-list of members written and never read (default: allowed-unread.txt)")
    ap.add_argument("--open-unread", default=None,
                    help="the known members written and never read (default: open-unread.txt)")
    ap.add_argument("--allowed-dormant", default=None,
                    help="the allow-list of members read only where nothing calls (default: allowed-dormant.txt)")
    ap.add_argument("--open-dormant", default=None,
                    help="the known members read only where nothing calls (default: open-dormant.txt)")
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    ap.add_argument("--update-open", action="store_true",
                    help="rewrite both open lists from the current findings (the allow-lists stay)")
    ap.add_argument("--results", default=None,
                    help="save what the parse gathered to this JSON file, or reuse it when it exists")
    ap.add_argument("--write-only", action="store_true",
                    help="also print the members written and never read that the open list names")
    ap.add_argument("--twins", default=None, metavar="FILE",
                    help="write the candidate twins of every member read and never written to FILE (- prints)")
    a = ap.parse_args(argv)
    root = os.path.realpath(a.root)
    build = os.path.realpath(a.build or os.path.join(root, "build"))
    paths = [a.allowed or os.path.join(here, "allowed.txt"), a.open_list or os.path.join(here, "open.txt"),
             a.allowed_unread or os.path.join(here, "allowed-unread.txt"),
             a.open_unread or os.path.join(here, "open-unread.txt"),
             a.allowed_dormant or os.path.join(here, "allowed-dormant.txt"),
             a.open_dormant or os.path.join(here, "open-dormant.txt")]
    if not os.path.exists(os.path.join(build, "compile_commands.json")):
        print("wordcheck: no compile_commands.json in %s (configure the build first)" % build)
        return 2

    started = time.monotonic()
    if a.results and os.path.exists(a.results):
        g = load_results(a.results)
    else:
        g = gather_parallel(root, build, a.jobs)
        if a.results:
            with open(a.results, "w") as f:
                json.dump(g, f)
            g = load_results(a.results)
    for p in g["problems"]:
        print("wordcheck: warning: %s" % p)
    findings, notes, write_only, dormant, both, places = sort_uses(g)
    decls = g["decls"]

    allowed, allowed_unread, allowed_dormant = read_list(paths[0]), read_list(paths[2]), read_list(paths[4])
    if a.update_open:
        write_open(paths[1], {k: v for k, v in findings.items() if k not in allowed}, "unwritten")
        write_open(paths[3], {k: v for k, v in write_only.items() if k not in allowed_unread}, "unread")
        write_open(paths[5], {k: v for k, v in dormant.items() if k not in allowed_dormant}, "dormant")
    opened, opened_unread, opened_dormant = read_list(paths[1]), read_list(paths[3]), read_list(paths[5])
    sought = dict(findings)
    sought.update(dormant)
    twins = twin_table(sought, write_only, decls, family_of(g.get("bases", {})), both, places)

    def shown(path):
        return os.path.relpath(path, root) if path.startswith(root + os.sep) else path

    def sought_text(found, what, lists):
        """The line of a member read and written nowhere or read only where nothing calls; a new one
        shows its candidate twins."""
        def text(key):
            f, line = found[key]
            out = "%s:%d %s: %s%s" % (f, line, key, what, notes.get(key, ""))
            if not any(key in entries for entries in lists):
                out += offered_text(key)
            return out
        return text

    def offered_text(key, reading=False):
        return "".join("\n    twin? " + twin_text(other, score, same_type, where, write_only, both, reading)
                       for other, score, same_type, where in twins.get(key, []))

    unwritten_text = sought_text(findings, "read here, written nowhere", (allowed, opened))
    dormant_text = sought_text(dormant, "read only where nothing calls", (allowed_dormant, opened_dormant))

    def unread_text(key):
        f, line = write_only[key]
        out = "%s:%d %s: written here, read nowhere%s" % (f, line, key, notes.get(key, ""))
        if key not in allowed_unread and key not in opened_unread:
            out += offered_text(key, True)
        return out

    out = []
    c1, fail1 = check_half([(shown(paths[0]), allowed), (shown(paths[1]), opened)], findings, unwritten_text,
                           True, out)
    c2, fail2 = check_half([(shown(paths[2]), allowed_unread), (shown(paths[3]), opened_unread)], write_only,
                           unread_text, a.write_only, out)
    c3, fail3 = check_half([(shown(paths[4]), allowed_dormant), (shown(paths[5]), opened_dormant)], dormant,
                           dormant_text, True, out)
    if a.twins:
        status = {k: "allowed" if k in allowed else "open" if k in opened else "new" for k in findings}
        status.update({k: "read only where nothing calls; %s" % (
            "allowed" if k in allowed_dormant else "open" if k in opened_dormant else "new") for k in dormant})
        status.update({k: "written and read nowhere; %s" % (
            "allowed" if k in allowed_unread else "open" if k in opened_unread else "new") for k in write_only})
        write_twins(a.twins, twins, sought, write_only, both, status)
    shared = shared_reasons([(shown(paths[0]), allowed), (shown(paths[2]), allowed_unread),
                             (shown(paths[4]), allowed_dormant)])
    out.extend(shared)
    for line in out:
        print(line)
    elapsed = time.monotonic() - started
    print("wordcheck: %d units, %d members; %d read and written nowhere (%d new, %d open, %d allowed); "
          "%d written and read nowhere (%d new, %d open, %d allowed); "
          "%d read only where nothing calls (%d new, %d open, %d allowed); %d with candidate twins; %.1f s" % (
              g["units"], len(decls), len(findings), c1[0], c1[1], c1[2],
              len(write_only), c2[0], c2[1], c2[2], len(dormant), c3[0], c3[1], c3[2], len(twins), elapsed))
    return 1 if fail1 or fail2 or fail3 or shared else 0


if __name__ == "__main__":
    sys.exit(main())
