// tallimer.exe's application manifest, read back from the file: the resource as the loader finds
// it, and what the system's own manifest parser (an activation context) makes of it.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "e2e_support.h"

namespace e2e {
namespace {

// The executable loaded as data only: its resources, none of its code.
class DataModule {
public:
    explicit DataModule(const std::string& path)
        : m_module(::LoadLibraryExA(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE))
    {
    }
    ~DataModule()
    {
        if (m_module) {
            ::FreeLibrary(m_module);
        }
    }
    DataModule(const DataModule&) = delete;
    DataModule& operator=(const DataModule&) = delete;
    HMODULE Get() const { return m_module; }

private:
    HMODULE m_module;
};

BOOL CALLBACK CollectName(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR names)
{
    // Ids come as ordinals, names as strings; a named manifest would be a fault of its own.
    reinterpret_cast<std::vector<long>*>(names)->push_back(
        IS_INTRESOURCE(name) ? static_cast<long>(reinterpret_cast<ULONG_PTR>(name)) : -1);
    return TRUE;
}

BOOL CALLBACK CollectLanguage(HMODULE, LPCWSTR, LPCWSTR, WORD language, LONG_PTR languages)
{
    reinterpret_cast<std::vector<WORD>*>(languages)->push_back(language);
    return TRUE;
}

// An activation context made from tallimer.exe's manifest resource, as the loader makes it.
class ActivationContext {
public:
    explicit ActivationContext(const std::string& path) : m_path(path)
    {
        ACTCTXA context{};
        context.cbSize = sizeof(context);
        context.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
        context.lpSource = m_path.c_str();
        context.lpResourceName = MAKEINTRESOURCEA(1);
        m_handle = ::CreateActCtxA(&context);
    }
    ~ActivationContext()
    {
        if (m_handle != INVALID_HANDLE_VALUE) {
            ::ReleaseActCtx(m_handle);
        }
    }
    ActivationContext(const ActivationContext&) = delete;
    ActivationContext& operator=(const ActivationContext&) = delete;

    bool Valid() const { return m_handle != INVALID_HANDLE_VALUE; }

    // A windowsSettings value, nothing when the manifest does not set it.
    std::optional<std::wstring> Setting(const wchar_t* nameSpace, const wchar_t* name) const
    {
        wchar_t value[256] = {};
        SIZE_T written = 0;
        if (!::QueryActCtxSettingsW(0, m_handle, nameSpace, name, value, sizeof(value) / sizeof(value[0]), &written)) {
            return std::nullopt;
        }
        return std::wstring(value);
    }

    // The bytes of one kind of information about the context.
    std::vector<BYTE> Information(ACTIVATION_CONTEXT_INFO_CLASS kind) const
    {
        SIZE_T needed = 0;
        ::QueryActCtxW(0, m_handle, nullptr, kind, nullptr, 0, &needed);
        std::vector<BYTE> bytes(needed);
        if (needed == 0 || !::QueryActCtxW(0, m_handle, nullptr, kind, bytes.data(), bytes.size(), &needed)) {
            return {};
        }
        return bytes;
    }

private:
    std::string m_path;
    HANDLE m_handle = INVALID_HANDLE_VALUE;
};

std::string GuidText(const GUID& id)
{
    char text[40];
    std::snprintf(text, sizeof(text), "%08lx-%04x-%04x-%02x%02x-%02x%02x%02x%02x%02x%02x",
                  static_cast<unsigned long>(id.Data1), id.Data2, id.Data3, id.Data4[0], id.Data4[1], id.Data4[2],
                  id.Data4[3], id.Data4[4], id.Data4[5], id.Data4[6], id.Data4[7]);
    return text;
}

TEST(ManifestResourceTest, OneManifestUnderIdOneInOneLanguage)
{
    DataModule exe(TallimerPath());
    ASSERT_NE(exe.Get(), nullptr) << TallimerPath();
    // A second one (a toolchain's default manifest linked in beside ours) would make the
    // loader's choice a matter of chance.
    std::vector<long> names;
    ::EnumResourceNamesW(exe.Get(), MAKEINTRESOURCEW(24) /* RT_MANIFEST */, CollectName,
                         reinterpret_cast<LONG_PTR>(&names));
    EXPECT_EQ(names, std::vector<long>{1});
    std::vector<WORD> languages;
    ::EnumResourceLanguagesW(exe.Get(), MAKEINTRESOURCEW(24), MAKEINTRESOURCEW(1), CollectLanguage,
                             reinterpret_cast<LONG_PTR>(&languages));
    EXPECT_EQ(languages, std::vector<WORD>{MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL)});

    HRSRC found = ::FindResourceW(exe.Get(), MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
    ASSERT_NE(found, nullptr);
    HGLOBAL loaded = ::LoadResource(exe.Get(), found);
    const char* bytes = static_cast<const char*>(::LockResource(loaded));
    ASSERT_NE(bytes, nullptr);
    const std::string text(bytes, ::SizeofResource(exe.Get(), found));
    // UTF-8 without a byte-order mark, as the loader expects it.
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"", 0), 0u) << text.substr(0, 60);
}

class ManifestTest : public testing::Test {
protected:
    ActivationContext m_context{TallimerPath()};
};

TEST_F(ManifestTest, AsksForNoElevation)
{
    ASSERT_TRUE(m_context.Valid()) << "the system's parser refused the manifest, error " << ::GetLastError();
    const std::vector<BYTE> bytes = m_context.Information(RunlevelInformationInActivationContext);
    ASSERT_GE(bytes.size(), sizeof(ACTIVATION_CONTEXT_RUN_LEVEL_INFORMATION));
    const auto* runLevel = reinterpret_cast<const ACTIVATION_CONTEXT_RUN_LEVEL_INFORMATION*>(bytes.data());
    EXPECT_EQ(runLevel->RunLevel, ACTCTX_RUN_LEVEL_AS_INVOKER);
    EXPECT_EQ(runLevel->UiAccess, 0u);
}

TEST_F(ManifestTest, NamesWindows7To11AsSupported)
{
    ASSERT_TRUE(m_context.Valid()) << "the system's parser refused the manifest, error " << ::GetLastError();
    const std::vector<BYTE> bytes = m_context.Information(CompatibilityInformationInActivationContext);
    ASSERT_GE(bytes.size(), sizeof(DWORD));
    DWORD count = 0;
    std::memcpy(&count, bytes.data(), sizeof(count));
    // Two layouts of the same list: newer systems (and Wine 8) give each entry a 64-bit
    // maxversiontested after its type, which aligns the entries to 8 bytes; older ones end an
    // entry at its type. mingw-w64's header knows only the older one.
    struct Entry {
        size_t first;
        size_t size;
    };
    const Entry layout = bytes.size() == 8 + count * 32 ? Entry{8, 32} : Entry{4, 20};
    ASSERT_EQ(bytes.size(), layout.first + count * layout.size);
    std::vector<std::string> systems;
    for (DWORD i = 0; i < count; ++i) {
        const BYTE* entry = bytes.data() + layout.first + i * layout.size;
        GUID id;
        DWORD type = 0;
        std::memcpy(&id, entry, sizeof(id));
        std::memcpy(&type, entry + sizeof(id), sizeof(type));
        EXPECT_EQ(type, static_cast<DWORD>(ACTCTX_COMPATIBILITY_ELEMENT_TYPE_OS));
        systems.push_back(GuidText(id));
    }
    const std::vector<std::string> expected = {
        "35138b9a-5d96-4fbd-8e2d-a2440225f93a",  // Windows 7
        "4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38",  // Windows 8
        "1f676c76-80e1-4239-95bb-83d0f6d0da78",  // Windows 8.1
        "8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a",  // Windows 10 and 11
    };
    EXPECT_EQ(systems, expected);
}

TEST_F(ManifestTest, AwareOfEachMonitorsDpiWithFallbacks)
{
    ASSERT_TRUE(m_context.Valid()) << "the system's parser refused the manifest, error " << ::GetLastError();
    // Each value counts only in its own namespace: in another one the system ignores it.
    const std::optional<std::wstring> awareness =
        m_context.Setting(L"http://schemas.microsoft.com/SMI/2016/WindowsSettings", L"dpiAwareness");
    ASSERT_TRUE(awareness.has_value());
    EXPECT_EQ(Narrow(*awareness), "PerMonitorV2, PerMonitor");
    const std::optional<std::wstring> aware =
        m_context.Setting(L"http://schemas.microsoft.com/SMI/2005/WindowsSettings", L"dpiAware");
    ASSERT_TRUE(aware.has_value());
    EXPECT_EQ(Narrow(*aware), "true/pm");
}

}  // namespace
}  // namespace e2e
