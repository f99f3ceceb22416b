// Owning wrappers for what COM hands out: an interface pointer, a BSTR, a
// VARIANT, and the thread's COM initialisation. Each releases exactly once
// what it owns, so no path through an accessibility call leaks a reference
// or a string. Strings, VARIANTs and COM itself go through win/ole.h, which
// loads their libraries on first use: making an empty Bstr or Variante loads
// nothing.
#pragma once

#include <windows.h>

#include <oleauto.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "win/ole.h"

namespace quindor::win {

// An owned reference to a COM interface.
template <class T>
class ComPtr {
public:
    ComPtr() = default;
    ComPtr(std::nullptr_t) {}
    // Shares p: takes a reference of its own.
    explicit ComPtr(T* p) : p_(p) {
        if (p_) p_->AddRef();
    }
    // Takes over a reference the caller owns (a new object made with a count
    // of 1, an interface returned through an out parameter).
    static ComPtr adoptar(T* p) {
        ComPtr c;
        c.p_ = p;
        return c;
    }
    ComPtr(const ComPtr& o) : ComPtr(o.p_) {}
    ComPtr(ComPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    ComPtr& operator=(ComPtr o) noexcept {
        std::swap(p_, o.p_);
        return *this;
    }
    ~ComPtr() { reset(); }

    void reset() {
        if (p_) std::exchange(p_, nullptr)->Release();
    }
    T* get() const { return p_; }
    T* operator->() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }
    // For an out parameter: drops what is held and lets the callee fill it.
    T** poner() {
        reset();
        return &p_;
    }
    // Hands the reference over to the caller (an out parameter of ours).
    T* soltar() { return std::exchange(p_, nullptr); }
    // A new reference of another interface of the same object, or empty.
    template <class U>
    ComPtr<U> como() const {
        ComPtr<U> u;
        if (p_) p_->QueryInterface(__uuidof(U), reinterpret_cast<void**>(u.poner()));
        return u;
    }

private:
    T* p_ = nullptr;
};

// An owned BSTR.
class Bstr {
public:
    Bstr() = default;
    explicit Bstr(std::wstring_view texto)
        : b_(ole::nuevoBstr(texto.data(), static_cast<UINT>(texto.size()))) {}
    Bstr(const Bstr&) = delete;
    Bstr& operator=(const Bstr&) = delete;
    ~Bstr() { ole::liberarBstr(b_); }

    BSTR get() const { return b_; }
    BSTR* poner() {
        ole::liberarBstr(std::exchange(b_, nullptr));
        return &b_;
    }
    // Hands the string over (an out parameter of ours).
    BSTR soltar() { return std::exchange(b_, nullptr); }
    std::wstring texto() const { return b_ ? std::wstring(b_, ole::largoBstr(b_)) : std::wstring(); }

private:
    BSTR b_ = nullptr;
};

// An owned VARIANT, cleared (its string or interface released) at the end.
class Variante {
public:
    Variante() { ole::iniciarVariante(&v_); }
    Variante(const Variante&) = delete;
    Variante& operator=(const Variante&) = delete;
    ~Variante() { ole::limpiarVariante(&v_); }

    VARIANT* get() { return &v_; }
    const VARIANT& operator*() const { return v_; }
    const VARIANT* operator->() const { return &v_; }
    VARIANT* poner() {
        ole::limpiarVariante(&v_);
        return &v_;
    }

private:
    VARIANT v_;
};

// COM on this thread, single-threaded apartment, for the life of the guard.
// A thread already initialised keeps its model (the count is still
// balanced); one in the multithreaded apartment is left alone, and so is a
// system without ole32.
class ComIniciado {
public:
    ComIniciado() : hr_(ole::iniciarCom()) {}
    ComIniciado(const ComIniciado&) = delete;
    ComIniciado& operator=(const ComIniciado&) = delete;
    ~ComIniciado() {
        if (SUCCEEDED(hr_)) ole::terminarCom();
    }

private:
    HRESULT hr_;
};

}  // namespace quindor::win
