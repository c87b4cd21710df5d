// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <functional>

class QUrl;

namespace vedholt::ui {

// Asks the desktop to open a web address in the user's default browser and returns at once: the
// program neither waits for the browser nor looks at whether it could be started, so a missing
// browser or network leaves the program as it was.
void OpenWebAddress(const QString &address);

// Whatever hands an address to the desktop. Tests install one that only records the address, so no
// browser is started.
using WebAddressOpener = std::function<void(const QUrl &address)>;
// Installs an opener (an empty one restores the desktop's own) and returns the one before it.
WebAddressOpener setWebAddressOpener(WebAddressOpener opener);

} // namespace vedholt::ui
