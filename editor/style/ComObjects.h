#pragma once

#if defined(_WIN32)
#include <unknwn.h>
#include <windows.h>

#include <utility>

/** Holds one reference to a COM object, and gives it back when it goes. */
template <typename Interface>
class ComPointer
{
public:
    ComPointer() = default;
    ComPointer (const ComPointer& other) : object (other.object) { addReference(); }
    ComPointer (ComPointer&& other) noexcept : object (std::exchange (other.object, nullptr)) {}

    /** Takes over a reference that the caller holds. */
    explicit ComPointer (Interface* owned) noexcept : object (owned) {}

    ComPointer& operator= (ComPointer other) noexcept
    {
        std::swap (object, other.object);
        return *this;
    }

    ~ComPointer()
    {
        if (object != nullptr)
            object->Release();
    }

    /** Lets a call that gives out a reference write it here, in place of the one held. */
    [[nodiscard]] Interface** receive() noexcept
    {
        *this = {};
        return &object;
    }

    /** The same object through another of its interfaces, or nothing if it has none such. */
    template <typename Other>
    [[nodiscard]] ComPointer<Other> query() const
    {
        ComPointer<Other> other;

        if (object != nullptr)
            object->QueryInterface (__uuidof(Other), reinterpret_cast<void**> (other.receive()));

        return other;
    }

    [[nodiscard]] Interface* get() const noexcept { return object; }
    Interface* operator->() const noexcept { return object; }
    explicit operator bool() const noexcept { return object != nullptr; }

private:
    void addReference()
    {
        if (object != nullptr)
            object->AddRef();
    }

    Interface* object = nullptr;
};

/** An object that a COM call uses only while it runs, so it may live on the stack. */
template <typename Interface>
class CallScopedComObject : public Interface
{
public:
    HRESULT STDMETHODCALLTYPE QueryInterface (REFIID id, void** result) noexcept override
    {
        const auto known = id == __uuidof(IUnknown) || id == __uuidof(Interface);
        *result = known ? static_cast<Interface*> (this) : nullptr;
        return known ? S_OK : E_NOINTERFACE;
    }

    ULONG STDMETHODCALLTYPE AddRef() noexcept override { return 1; }
    ULONG STDMETHODCALLTYPE Release() noexcept override { return 1; }
};
#endif
