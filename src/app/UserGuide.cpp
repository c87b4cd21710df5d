// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/UserGuide.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace vedholt::app {

namespace {

// The path is cleaned first, which drops doubled separators and resolves "." and "..". The query
// is added after encoding, so its '?' stays a query and is not escaped as part of the path.
QString fileAddress(const QString &path)
{
    return QUrl::fromLocalFile(QDir::cleanPath(path)).toString(QUrl::FullyEncoded)
        + QString::fromUtf16(UserGuideQuery);
}

} // namespace

QString UserGuideAddress(const QString &configuredSite, const QString &applicationDir,
    const QString &installedDocDir, const std::function<bool(const QString &path)> &fileExists)
{
    if (!configuredSite.isEmpty())
        return configuredSite + QString::fromUtf16(UserGuideQuery);
    const QString buildTreeGuide = applicationDir + u'/' + QString::fromUtf16(BuildTreeGuideFolder) + u'/'
        + QString::fromUtf16(UserGuideFileName);
    if (fileExists(buildTreeGuide))
        return fileAddress(buildTreeGuide);
    // For example, applicationDir /opt/v/bin with installedDocDir ../share/doc becomes
    // /opt/v/share/doc/brugsvejledning.html once fileAddress cleans it.
    return fileAddress(
        applicationDir + u'/' + installedDocDir + u'/' + QString::fromUtf16(UserGuideFileName));
}

QString UserGuideAddress()
{
    // isFile rather than exists, so a folder with the guide's name in the build tree does not
    // count as the guide.
    return UserGuideAddress(QStringLiteral(VEDHOLT_USER_GUIDE_URL), QCoreApplication::applicationDirPath(),
        QStringLiteral(VEDHOLT_DOCDIR_FROM_BINDIR),
        [](const QString &path) { return QFileInfo(path).isFile(); });
}

} // namespace vedholt::app
