// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The user guide's web page, which "Brugsvejledning" opens. The site's host and path are chosen when
// building (the CMake cache variable VEDHOLT_USER_GUIDE_URL); the query picks the guide among its pages.
inline constexpr char16_t UserGuideAddress[] = u"" VEDHOLT_USER_GUIDE_URL u"?page_id=4325";
