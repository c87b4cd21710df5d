// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace vedholt::ui {

// Makes Qt's own texts Danish, as the rest of the window is: the file dialogs, the standard buttons
// of boxes and dialogs, the editors' context menus. The catalogue is the one the system's Qt
// translations install; without it Qt speaks English and nothing else changes. Call once, after the
// application object is made. Gives whether the catalogue was found.
bool installQtTranslations();

} // namespace vedholt::ui
