/*
 * Gives Windows handles a single owner that closes them on destruction. The template keeps the
 * ownership rules, while a small traits struct supplies the handle type, its empty value, its
 * validity test and its closing call. Moving goes through release, which empties the source, so a
 * handle is closed by one owner only.
 */
#pragma once
#include <windows.h>

#include <utility>

namespace fw {

// A move-only owner of one handle; Traits says what "empty" is and how to close it.
template <class Traits>
class CUniqueHandle {
public:
    using Handle = typename Traits::Handle;

    CUniqueHandle() noexcept = default;
    // Every invalid value is stored as empty, so a failed CreateFile result (INVALID_HANDLE_VALUE)
    // becomes null and operator bool needs just one comparison.
    explicit CUniqueHandle(Handle handle) noexcept : m_handle(Traits::isValid(handle) ? handle : Traits::empty()) {}
    CUniqueHandle(const CUniqueHandle&) = delete;
    CUniqueHandle& operator=(const CUniqueHandle&) = delete;
    CUniqueHandle(CUniqueHandle&& other) noexcept : m_handle(other.release()) {}
    CUniqueHandle& operator=(CUniqueHandle&& other) noexcept {
        // Without the self-check, release would empty the object and reset would put the same
        // handle back, a needless round trip.
        if (this != &other) reset(other.release());
        return *this;
    }
    ~CUniqueHandle() { reset(); }

    Handle get() const noexcept { return m_handle; }
    explicit operator bool() const noexcept { return m_handle != Traits::empty(); }

    // Closes the old handle first.
    void reset(Handle handle = Traits::empty()) noexcept {
        // The new handle is in place before the old one is closed.
        const Handle old = std::exchange(m_handle, Traits::isValid(handle) ? handle : Traits::empty());
        if (old != Traits::empty()) Traits::close(old);
    }
    // The caller takes over closing the handle.
    Handle release() noexcept { return std::exchange(m_handle, Traits::empty()); }

private:
    Handle m_handle = Traits::empty();
};

// GetCurrentProcess returns a pseudo handle equal to INVALID_HANDLE_VALUE, so it counts as empty
// here.
struct KernelTraits {
    using Handle = HANDLE;
    static Handle empty() noexcept { return nullptr; }
    // CreateFile and CreateMailslot fail with INVALID_HANDLE_VALUE, most others with null.
    static bool isValid(Handle h) noexcept { return h != nullptr && h != INVALID_HANDLE_VALUE; }
    static void close(Handle h) noexcept { ::CloseHandle(h); }
};

struct ModuleTraits {
    using Handle = HMODULE;
    static Handle empty() noexcept { return nullptr; }
    static bool isValid(Handle h) noexcept { return h != nullptr; }
    static void close(Handle h) noexcept { ::FreeLibrary(h); }
};

struct RegKeyTraits {
    using Handle = HKEY;
    static Handle empty() noexcept { return nullptr; }
    static bool isValid(Handle h) noexcept { return h != nullptr; }
    static void close(Handle h) noexcept { ::RegCloseKey(h); }
};

struct GdiTraits {
    using Handle = HGDIOBJ;
    static Handle empty() noexcept { return nullptr; }
    static bool isValid(Handle h) noexcept { return h != nullptr; }
    // GDI does not delete a pen or brush while it is selected into a device context, so it must be
    // deselected first.
    static void close(Handle h) noexcept { ::DeleteObject(h); }
};

using CHandle = CUniqueHandle<KernelTraits>;
using CModule = CUniqueHandle<ModuleTraits>;
using CRegKey = CUniqueHandle<RegKeyTraits>;
using CGdiObject = CUniqueHandle<GdiTraits>;

}  // namespace fw
