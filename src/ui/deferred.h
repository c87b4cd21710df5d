// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A control (or an array of controls) on a page whose controls are built on first need. It reads
// like the pointer it holds: asking for it builds the page first, so whoever looks finds the control
// as if it had been there from the start.

#include "ui/controls.h"

#include <cstddef>
#include <type_traits>

namespace vedholt::ui {

template <typename T> class Deferred
{
public:
    // page: the window's member that holds the page, set before anything is asked for.
    explicit Deferred(TabSheet *const &page)
        : m_page(&page)
    { }
    // A copy holds the control itself, so the page is built first.
    Deferred(const Deferred &other)
        : m_page(other.m_page)
        , m_value(other.get())
    { }
    Deferred &operator=(const Deferred &) = delete;
    ~Deferred() = default;

    // The page's builder puts its controls in.
    Deferred &operator=(const T &value)
    {
        m_value = value;
        return *this;
    }

    const T &get() const
    {
        if (*m_page)
            (*m_page)->ensureBuilt();
        return m_value;
    }
    operator T() const { return get(); }

    T operator->() const requires std::is_pointer_v<T> { return get(); }
    decltype(auto) operator*() const requires std::is_pointer_v<T> { return *get(); }
    decltype(auto) operator[](std::size_t index) const requires(!std::is_pointer_v<T>)
    {
        return get()[index];
    }

private:
    TabSheet *const *m_page;
    T m_value {};
};

} // namespace vedholt::ui
