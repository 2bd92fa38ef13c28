#include "nestingscan.h"

#include <algorithm>
#include <cstring>

namespace projectfile
{
namespace
{
bool startsWith(const char* p, const char* end, const char* text)
{
    const std::size_t length = std::strlen(text);
    return std::size_t(end - p) >= length && std::memcmp(p, text, length) == 0;
}

// Just past the first text at or after p, or end.
const char* past(const char* p, const char* end, const char* text)
{
    const char* found = std::search(p, end, text, text + std::strlen(text));
    return found == end ? end : found + std::strlen(text);
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The '>' that closes the markup at p, quoted text stepped over; end when
// none does. stopAtBracket: a '[' outside quotes ends the search too.
const char* markupEnd(const char* p, const char* end, Nesting& nesting, bool stopAtBracket = false)
{
    for (; p < end; ++p)
    {
        if (*p == '"' || *p == '\'')
        {
            const char* close = std::find(p + 1, end, *p);
            if (std::find_if(p + 1, close,
                             [](char c) { return c == '\t' || c == '\r' || c == '\n'; }) != close)
                nesting.rawBreakInValue = true;
            p = close;
            if (p == end)
                return end;
        }
        else if (*p == '>' || (stopAtBracket && *p == '['))
        {
            return p;
        }
    }
    return end;
}

// Whether the text is UTF-8 as far as its declaration goes: none, or one
// naming UTF-8. (A byte order mark of UTF-16 or UTF-32 brings zero bytes,
// which the scan refuses anyway.)
bool declaresUtf8(const char* p, const char* end)
{
    if (!startsWith(p, end, "<?xml") || end - p < 6 || !isBlank(p[5]))
        return true;
    const char* close = std::search(p, end, "?>", "?>" + 2);
    const char* name = std::search(p, close, "encoding", "encoding" + 8);
    if (name == close)
        return true;
    const char* q = name + 8;
    while (q < close && isBlank(*q))
        ++q;
    if (q == close || *q != '=')
        return false;
    ++q;
    while (q < close && isBlank(*q))
        ++q;
    if (q == close || (*q != '"' && *q != '\''))
        return false;
    const char* valueEnd = std::find(q + 1, close, *q);
    const QByteArray value = QByteArray(q + 1, int(valueEnd - q - 1)).toLower();
    return value == "utf-8";
}
} // namespace

Nesting scanNesting(const QByteArray& xml, int limit)
{
    Nesting nesting;
    const char* const begin = xml.constData();
    const char* const end = begin + xml.size();
    const char* p = startsWith(begin, end, "\xEF\xBB\xBF") ? begin + 3 : begin;
    if (!declaresUtf8(p, end) || std::find(begin, end, '\0') != end)
        return nesting;

    int depth = 0;
    while (p < end)
    {
        const char* open = std::find(p, end, '<');
        if (open == end)
            break;
        p = open + 1;
        if (startsWith(p, end, "!--"))
        {
            p = past(p + 3, end, "-->");
        }
        else if (startsWith(p, end, "![CDATA["))
        {
            p = past(p + 8, end, "]]>");
        }
        else if (p < end && *p == '?')
        {
            p = past(p + 1, end, "?>");
        }
        else if (p < end && *p == '!')
        {
            // A document type; with declarations of its own, bytes do not
            // tell what its entities expand to.
            const char* close = markupEnd(p, end, nesting, true);
            if (close < end && *close == '[')
                return Nesting();
            p = close;
        }
        else if (p < end && *p == '/')
        {
            depth = std::max(depth - 1, 0);
            p = markupEnd(p, end, nesting);
        }
        else
        {
            const char* close = markupEnd(p, end, nesting);
            if (close == end)
                break;
            // An empty element is a level of its own too, for as long as
            // it lasts.
            const int level = depth + 1;
            if (close[-1] != '/')
                depth = level;
            if (level > nesting.depth)
            {
                nesting.depth = level;
                if (level > limit)
                {
                    nesting.line = 1 + int(std::count(begin, open, '\n'));
                    break;
                }
            }
            p = close + 1;
        }
    }
    nesting.known = true;
    return nesting;
}
} // namespace projectfile
