// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "deal/vocabulary.h"

#include <optional>

namespace vedholt::app {

// The language chosen last, kept for the next start in the program's settings file (vedholt.conf in
// the user's configuration folder for the program). Danish when none was kept or the file names a
// language the program does not know.
deal::Language storedLanguage();
void storeLanguage(deal::Language language);

// The language chosen for the article's blocks, kept apart from the window's; nothing when none was
// chosen (the blocks then follow the window's language).
std::optional<deal::Language> storedArticleLanguage();
void storeArticleLanguage(std::optional<deal::Language> language);

} // namespace vedholt::app
