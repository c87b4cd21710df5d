// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/guitest.h"
#include "text/failure.h"
#include "ui/messages.h"
#include "ui/translations.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>

using namespace vedholt;
using namespace Qt::StringLiterals;

class TestMessages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Button captions are sorted before comparing because the order of buttons() follows the
    // platform's button layout, not the order of the flags; "&Ja" and "&Nej" keep their
    // accelerator ampersands.
    void qtSpeaksDanish()
    {
        // Qt's own texts come from the system's Danish catalogue, which the build installs.
        QVERIFY(ui::installQtTranslations());
        QDialogButtonBox buttons(QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel
            | QDialogButtonBox::Save | QDialogButtonBox::Close);
        QStringList captions;
        for (QAbstractButton *button : buttons.buttons())
            captions << button->text();
        captions.sort();
        QCOMPARE(captions, (QStringList { u"&Ja"_s, u"&Nej"_s, u"Annuller"_s, u"Gem"_s, u"Luk"_s }));

        QFileDialog dialog(nullptr, u"Åbn"_s);
        // Without this option a native dialog could be used, and its labels would not be QLabel
        // children for findChildren to collect.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        QStringList labels;
        for (const QLabel *label : dialog.findChildren<QLabel *>())
            labels << label->text();
        labels.sort();
        QCOMPARE(labels, (QStringList { u"&Filnavn:"_s, u"Filer af type:"_s, u"Kig i:"_s }));
    }

    // The rows pin down when errorBoxText appends a full stop: after a letter or a digit ("Fejl 7"
    // becomes "Fejl 7."), but not after a text already ending in ".", ")" or "!", and an empty
    // message stays empty.
    void errorBoxAddsAFullStop_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter at the end")
            << u"'x' is not a valid integer value"_s << u"'x' is not a valid integer value."_s;
        QTest::newRow("full stop already") << u"Done."_s << u"Done."_s;
        // ")" and "!" come before "." in code order
        QTest::newRow("closing parenthesis")
            << u"List index out of bounds (3)"_s << u"List index out of bounds (3)"_s;
        QTest::newRow("exclamation mark") << u"Stop!"_s << u"Stop!"_s;
        QTest::newRow("digit") << u"Fejl 7"_s << u"Fejl 7."_s;
        QTest::newRow("empty") << QString() << QString();
    }

    void errorBoxAddsAFullStop()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(ui::errorBoxText(message), shown);
    }

    void saveChangesQuestion_data()
    {
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<int>("answer");
        QTest::newRow("Gem") << u"Gem"_s << int(ui::SaveChangesAnswer::Save);
        QTest::newRow("Gem ikke") << u"Gem ikke"_s << int(ui::SaveChangesAnswer::Discard);
        QTest::newRow("Annullér") << u"Annullér"_s << int(ui::SaveChangesAnswer::Cancel);
        QTest::newRow("no button (Escape, closed)") << QString() << int(ui::SaveChangesAnswer::Cancel);
    }

    // The presenter installed below stands in for showing the box: it records the captions with
    // accelerator ampersands stripped and the Escape and default buttons, checks icon, title and
    // text, then clicks the button whose caption equals the row's; in the empty row nothing is
    // clicked and AskSaveChanges must still answer Cancel.
    void saveChangesQuestion()
    {
        QFETCH(QString, clicked);
        QFETCH(int, answer);
        QStringList captions;
        QString escape, preferred;
        const auto previous = ui::setBoxPresenter([&](QMessageBox &box) {
            for (QAbstractButton *button : box.buttons())
                captions << QString(button->text()).remove(u'&');
            escape = box.escapeButton() ? QString(box.escapeButton()->text()).remove(u'&') : QString();
            preferred = box.defaultButton() ? QString(box.defaultButton()->text()).remove(u'&') : QString();
            QCOMPARE(box.icon(), QMessageBox::Question);
            QCOMPARE(box.windowTitle(), u"Vedholt"_s);
            QCOMPARE(box.text(), u"Gemme?"_s);
            for (QAbstractButton *button : box.buttons()) {
                if (QString(button->text()).remove(u'&') == clicked)
                    button->click();
            }
        });
        const ui::SaveChangesAnswer given = ui::AskSaveChanges(u"Gemme?"_s);
        // The previous presenter is put back before any comparison, since a failing QCOMPARE
        // returns from the test and would otherwise leave this lambda, with its references to
        // locals, installed for later tests.
        ui::setBoxPresenter(previous);
        QCOMPARE(int(given), answer);
        captions.sort();
        qDebug() << captions;
        QCOMPARE(captions, (QStringList { u"Annullér"_s, u"Gem"_s, u"Gem ikke"_s }));
        QCOMPARE(escape, u"Annullér"_s);
        QCOMPARE(preferred, u"Gem"_s);
    }

    // runHandler is expected to catch the Failure, stop the handler at the throw and show exactly
    // one Critical box titled "Vedholt" with only an Ok button, the message getting a full stop
    // added.
    void failingHandlerShowsTheErrorBox()
    {
        testing::BoxRecorder boxes;
        bool reachedTheEnd = false;
        ui::runHandler([&] {
            throw Failure(u"Cannot focus a disabled or invisible window"_s);
            reachedTheEnd = true; // never: the handler stops where it fails
        });
        QVERIFY(!reachedTheEnd);
        QCOMPARE(boxes.boxes.size(), 1);
        const auto &box = boxes.boxes.first();
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.title, u"Vedholt"_s);
        QCOMPARE(box.text, u"Cannot focus a disabled or invisible window."_s);
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }

    void plainMessageAndQuietHandler()
    {
        testing::BoxRecorder boxes;
        ui::runHandler([] {});
        QVERIFY(boxes.boxes.isEmpty());
        // Unlike the error box, ShowMessage shows the text as given, with no icon and no full stop
        // added after "indhold".
        ui::ShowMessage(u"Et diagram skal indeholde præcis 12 linier med indhold"_s);
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes.first().icon, QMessageBox::NoIcon);
        QCOMPARE(boxes.boxes.first().title, u"Vedholt"_s);
        QCOMPARE(boxes.boxes.first().text, u"Et diagram skal indeholde præcis 12 linier med indhold"_s);
    }
};

VEDHOLT_GUI_TEST_MAIN(TestMessages)
#include "tst_messages.moc"
