// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <functional>

namespace vedholt::app {

// The query that picks the guide among a site's pages. The installed guide gets it too, so that the
// address has one form whichever copy of the guide it names; a browser passes it over for a file.
inline constexpr char16_t UserGuideQuery[] = u"?page_id=4325";
// The guide's page, installed with its pictures in the documentation folder.
inline constexpr char16_t UserGuideFileName[] = u"brugsvejledning.html";
// Where the build copies the guide, beside the editor in the build tree.
inline constexpr char16_t BuildTreeGuideFolder[] = u"guide";

// The address "Brugsvejledning" opens:
// - with a site set when building (configuredSite, its host and path), that site with the query;
// - else, when applicationDir holds the build tree's copy of the guide (BuildTreeGuideFolder), that
//   copy, so a program run from the build tree shows the guide of its own sources;
// - else the installed guide, in installedDocDir (relative to applicationDir, as the install rules
//   place the program and its documentation), whether or not it is there: the browser then says so.
// A guide's file address is fully encoded, so blanks or '#' in a folder name stay part of the path.
QString UserGuideAddress(const QString &configuredSite, const QString &applicationDir,
    const QString &installedDocDir, const std::function<bool(const QString &path)> &fileExists);

// The address for this build and this run: the configured site and documentation folder, and the
// folder the running program lies in.
QString UserGuideAddress();

} // namespace vedholt::app
