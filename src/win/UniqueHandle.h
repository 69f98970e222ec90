#pragma once

// One move-only owner per kind of Win32 handle, each with the empty value that
// its kind's functions return on failure. Closing keeps the thread's last
// error, so a failure can still be read after the handle goes.

#include <windows.h>

#include <utility>

namespace vexlo::win {

// Kernel handles that are empty when null, as OpenProcess, CreateEventW and
// CreateProcessW give them (-1 is the current process, not an empty handle).
struct KernelHandleTraits {
    using Type = HANDLE;
    static Type empty() { return nullptr; }
    static void close(Type handle) { CloseHandle(handle); }
};

// Kernel handles that are empty when INVALID_HANDLE_VALUE, as CreateFileW and
// CreateToolhelp32Snapshot give them.
struct FileHandleTraits {
    using Type = HANDLE;
    static Type empty() { return INVALID_HANDLE_VALUE; }
    static void close(Type handle) { CloseHandle(handle); }
};

// Modules loaded with LoadLibraryW, freed with FreeLibrary.
struct ModuleTraits {
    using Type = HMODULE;
    static Type empty() { return nullptr; }
    static void close(Type module) { FreeLibrary(module); }
};

template <typename Traits> class UniqueResource {
public:
    using Type = typename Traits::Type;

    UniqueResource() = default;
    explicit UniqueResource(Type handle) : m_handle(handle) {}
    UniqueResource(UniqueResource&& other) noexcept : m_handle(other.release()) {}
    UniqueResource& operator=(UniqueResource&& other) noexcept {
        reset(other.release());
        return *this;
    }
    UniqueResource(const UniqueResource&) = delete;
    UniqueResource& operator=(const UniqueResource&) = delete;
    ~UniqueResource() { reset(); }

    explicit operator bool() const { return m_handle != Traits::empty(); }
    Type get() const { return m_handle; }

    // Gives up ownership without closing.
    Type release() { return std::exchange(m_handle, Traits::empty()); }
    // Closes what is owned, keeping the last error, and owns `handle` instead.
    void reset(Type handle = Traits::empty()) {
        if (m_handle != Traits::empty()) {
            const DWORD lastError = GetLastError();
            Traits::close(m_handle);
            SetLastError(lastError);
        }
        m_handle = handle;
    }

private:
    Type m_handle = Traits::empty();
};

using UniqueHandle = UniqueResource<KernelHandleTraits>;
using UniqueFileHandle = UniqueResource<FileHandleTraits>;
using UniqueModule = UniqueResource<ModuleTraits>;

// A second handle of this process to what `handle` names, with `access`, to
// be passed on to a child started with inherited handles or not; empty when
// it cannot be made.
inline UniqueHandle duplicateHandle(HANDLE handle, DWORD access, bool inheritable) {
    HANDLE copy = nullptr;
    if (!DuplicateHandle(GetCurrentProcess(), handle, GetCurrentProcess(), &copy, access,
                         inheritable, 0))
        return UniqueHandle();
    return UniqueHandle(copy);
}

// A copy as duplicateHandle makes it, with the access `handle` has.
inline UniqueHandle duplicateWithSameAccess(HANDLE handle, bool inheritable) {
    HANDLE copy = nullptr;
    if (!DuplicateHandle(GetCurrentProcess(), handle, GetCurrentProcess(), &copy, 0, inheritable,
                         DUPLICATE_SAME_ACCESS))
        return UniqueHandle();
    return UniqueHandle(copy);
}

} // namespace vexlo::win
