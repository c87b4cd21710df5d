// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The user guide keeps step with the program: every item of "Filer", "Spil" and "Sprog" is named in
// its text, and every picture it shows is one scripts/screenshot.sh takes from the program.

#include "app/windowtest.h"

#include <QFile>
#include <QImageReader>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>

using namespace vedholt;
using namespace Qt::StringLiterals;

namespace {

QString sourceFile(const QString &path)
{
    QFile file(QStringLiteral(VEDHOLT_SOURCE_DIR) + u'/' + path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// The guide as a reader reads it: no tags, the entities written out, one blank between words.
QString guideText()
{
    QString text = sourceFile(u"docs/guide/brugsvejledning.html"_s);
    text.remove(QRegularExpression(u"<[^>]*>"_s));
    text.replace(u"&lt;"_s, u"<"_s).replace(u"&gt;"_s, u">"_s).replace(u"&nbsp;"_s, u" "_s);
    text.replace(u"&amp;"_s, u"&"_s);
    return text.simplified();
}

// An item's caption as the menu shows it, without its access key's mark.
QString caption(const QString &text)
{
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}

// The captions of a menu's shown items, its submenus' titles and items among them.
void collectCaptions(const QMenu *menu, QStringList &captions)
{
    for (const QAction *action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        captions << caption(action->text());
        if (action->menu())
            collectCaptions(action->menu(), captions);
    }
}

QSet<QString> matches(const QString &text, const QString &pattern)
{
    QSet<QString> found;
    auto it = QRegularExpression(pattern).globalMatch(text);
    while (it.hasNext())
        found.insert(it.next().captured(1));
    return found;
}

} // namespace

class TestGuide : public testing::WindowTest
{
    Q_OBJECT

private Q_SLOTS:
    void menuItemsNamed_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::newRow("Filer") << u"Filer1"_s;
        QTest::newRow("Spil") << u"Spil1"_s;
        QTest::newRow("Sprog, with the article's languages") << u"Sprog1"_s;
    }

    void menuItemsNamed()
    {
        QFETCH(QString, menu);
        const QString guide = guideText();
        QVERIFY2(!guide.isEmpty(), "the guide cannot be read");
        const auto *shown = form->findChild<QMenu *>(menu);
        QVERIFY(shown);
        QStringList captions;
        collectCaptions(shown, captions);
        QVERIFY(captions.size() >= 5);
        QStringList missing;
        for (const QString &item : std::as_const(captions)) {
            if (!guide.contains(item))
                missing << item;
        }
        QVERIFY2(missing.isEmpty(), qPrintable(u"not in the guide: "_s + missing.join(u", "_s)));
    }

    void picturesMadeByScript()
    {
        const QString guide = sourceFile(u"docs/guide/brugsvejledning.html"_s);
        const QString script = sourceFile(u"scripts/screenshot.sh"_s);
        QVERIFY(!guide.isEmpty() && !script.isEmpty());
        const QSet<QString> made = matches(script, u"docs/guide/([A-Za-z0-9._-]+\\.png)"_s);
        QStringList notMade;
        int shown = 0;
        auto images = QRegularExpression(u"<img\\s[^>]*>"_s).globalMatch(guide);
        while (images.hasNext()) {
            const QString tag = images.next().captured();
            const auto attribute = [&tag](const QString &name) {
                return QRegularExpression(u"\\s"_s + name + u"=\"([^\"]*)\""_s).match(tag).captured(1);
            };
            const QString picture = attribute(u"src"_s);
            ++shown;
            if (!made.contains(picture))
                notMade << picture;
            // a picture made again at another size must not be drawn stretched
            const QSize size
                = QImageReader(QStringLiteral(VEDHOLT_SOURCE_DIR) + u"/docs/guide/"_s + picture).size();
            QVERIFY2(size.isValid(), qPrintable(picture + u" cannot be read"_s));
            const int width = attribute(u"width"_s).toInt();
            const int height = attribute(u"height"_s).toInt();
            QVERIFY2(
                width > 0 && height > 0 && qint64(width) * size.height() == qint64(height) * size.width(),
                qPrintable(u"%1 is %2 x %3, shown as %4 x %5"_s.arg(picture)
                               .arg(size.width())
                               .arg(size.height())
                               .arg(width)
                               .arg(height)));
        }
        QVERIFY(shown >= 5);
        QVERIFY2(notMade.isEmpty(),
            qPrintable(u"shown by the guide, not made by scripts/screenshot.sh: "_s + notMade.join(u", "_s)));
    }
};

VEDHOLT_GUI_TEST_MAIN(TestGuide)
#include "tst_guide.moc"
