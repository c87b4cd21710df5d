// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/shell.h"

#include <QDesktopServices>
#include <QUrl>

#include <utility>

namespace vedholt::ui {

namespace {

WebAddressOpener &opener()
{
    static WebAddressOpener current;
    return current;
}

} // namespace

void OpenWebAddress(const QString &address)
{
    const QUrl url(address);
    if (opener()) {
        opener()(url);
        return;
    }
    // The desktop's opener starts the browser detached; its answer tells only whether it tried.
    static_cast<void>(QDesktopServices::openUrl(url));
}

WebAddressOpener setWebAddressOpener(WebAddressOpener next)
{
    return std::exchange(opener(), std::move(next));
}

} // namespace vedholt::ui
