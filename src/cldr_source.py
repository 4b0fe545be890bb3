"""What the build's generators from CLDR share: a locale's files in fallback order and C++ string
literals of the names they read."""


def locale_chain(language):
    """The locale files a language's name is looked for in, its own first: "pt_PT" -> pt_PT, pt."""
    return ["_".join(language.split("_")[:n]) for n in range(language.count("_") + 1, 0, -1)]


def c_string(text):
    """A C++ literal of text's UTF-8; octal escapes, which take at most three digits, so nothing after is swallowed."""
    out = []
    for byte in text.encode("utf-8"):
        if byte in (0x22, 0x5C):
            out.append("\\" + chr(byte))
        elif 0x20 <= byte < 0x7F:
            out.append(chr(byte))
        else:
            out.append("\\%03o" % byte)
    return '"' + "".join(out) + '"'
