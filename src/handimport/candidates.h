// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// Picking out the lines of pasted text that look like hands.
namespace vedholt::handimport {

// One line of pasted text judged as a possible hand. Nothing when its translated compact text has 30
// characters or more. Otherwise "<test>" and the untranslated compact text when that holds a suit
// symbol; "<test>" and the line as read when the card values of its last three characters fall
// strictly; else the line as read written as a card string (possibly empty).
std::optional<QString> FindCandidateLine(QStringView line);

} // namespace vedholt::handimport
