#pragma once

#include <string>
#include <string_view>

// The text type of the program's own code: a small value type over std::string with the few
// members the clock uses. Portable, so the texts of the world-time code can be tested natively.
class CString {
public:
    CString() = default;
    CString(const char* text) : m_text(text ? text : "") {}  // NOLINT: implicit like a literal
    CString(std::string text) : m_text(std::move(text)) {}   // NOLINT
    CString(std::string_view text) : m_text(text) {}         // NOLINT

    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }

    // Out-of-range reads give '\0' and out-of-range writes are ignored: a malformed text never
    // reads or writes past its end.
    char GetAt(int index) const
    {
        return index >= 0 && index < GetLength() ? m_text[static_cast<size_t>(index)] : '\0';
    }
    void SetAt(int index, char ch)
    {
        if (index >= 0 && index < GetLength()) {
            m_text[static_cast<size_t>(index)] = ch;
        }
    }

    const char* c_str() const { return m_text.c_str(); }
    operator const char*() const { return m_text.c_str(); }  // NOLINT: used where Win32 takes LPCSTR
    const std::string& str() const { return m_text; }

    CString& operator+=(const CString& other)
    {
        m_text += other.m_text;
        return *this;
    }
    friend CString operator+(const CString& a, const CString& b) { return CString(a.m_text + b.m_text); }
    friend CString operator+(const char* a, const CString& b) { return CString(std::string(a) + b.m_text); }
    friend CString operator+(const CString& a, const char* b) { return CString(a.m_text + b); }
    friend bool operator==(const CString& a, const CString& b) { return a.m_text == b.m_text; }
    friend bool operator==(const CString& a, const char* b) { return a.m_text == b; }

private:
    std::string m_text;
};
