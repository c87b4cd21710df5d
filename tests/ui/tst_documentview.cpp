// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The read-only page view: it shows a document laid out elsewhere without laying it out again, its
// text is selected with the mouse and the keys and copied as text and HTML, and a screen reader reads
// it as a document with its text, its selection, where each character stands and what changed.

#include "support/guitest.h"
#include "ui/documentview.h"
#include "ui/documentview_p.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextDocument>

#include <memory>

using namespace vedholt;
using namespace Qt::StringLiterals;

namespace {

// Three lines of a web page, each a paragraph, the hearts red as the HTML fragment has them.
const QString pageHtml = u"<p>Syd spillede 4<span style=\"color:#ff0000\">♥</span> efter ruder-udspil.</p>"
                         u"<p>Vest lagde klør op i anden runde.</p><p>Øst fik sit stik til sidst.</p>"_s;

std::shared_ptr<QTextDocument> laidOut(const QString &html, qreal width = 300)
{
    auto document = std::make_shared<QTextDocument>();
    document->setHtml(html);
    document->setTextWidth(width);
    document->documentLayout()->documentSize();
    return document;
}

// A shown view of 320 × 200 pixels with the page in it.
struct Shown
{
    explicit Shown(std::shared_ptr<QTextDocument> page = laidOut(pageHtml))
        : document(std::move(page))
    {
        view.resize(320, 200);
        view.setDocument(document, document->toPlainText());
        view.show();
        exposed = QTest::qWaitForWindowExposed(&view);
    }
    std::shared_ptr<QTextDocument> document;
    ui::DocumentView view;
    bool exposed = false;
};

// The middle of the character at the position, in the viewport.
QPoint middleOf(const ui::DocumentView &view, int position)
{
    return view.characterRect(position).center();
}

} // namespace

class TestDocumentView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt's text editors lay a document out again whenever they take it in, on the thread that shows
    // it: a long page made on another thread would then cost that thread as much again.
    void takesTheDocumentInAsItIsLaidOut()
    {
        QString html;
        for (int i = 0; i < 200; ++i)
            html += u"<p>Linje %1 af artiklen, lang nok til at blive brudt over flere linjer her.</p>"_s.arg(
                i);
        const auto document = laidOut(html);
        // the size the layout found is told once the events are handled
        QTest::qWait(50);
        QSignalSpy laidOutAgain(document->documentLayout(), &QAbstractTextDocumentLayout::update);
        QSignalSpy resized(document->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged);
        Shown shown(document);
        QVERIFY(shown.exposed);
        shown.view.resize(500, 300);
        QTest::qWait(50);
        QCOMPARE(laidOutAgain.size(), 0);
        QCOMPARE(resized.size(), 0);
        QCOMPARE(document->textWidth(), 300);
        // the scroll range is the page's height less what shows
        const qreal height = document->documentLayout()->documentSize().height();
        QCOMPARE(shown.view.verticalScrollBar()->maximum(), qCeil(height) - shown.view.viewport()->height());
    }

    void selectsAndCopies_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("selected");
        QTest::newRow("Ctrl+A selects the whole page")
            << u"ctrl+a"_s
            << u"Syd spillede 4♥ efter ruder-udspil.\nVest lagde klør "
               u"op i anden runde.\nØst fik sit stik til sidst."_s;
        QTest::newRow("a drag from the heart across the line's end")
            << u"drag"_s << u"♥ efter ruder-udspil.\nVest"_s;
        QTest::newRow("a double click selects a word") << u"double click"_s << u"ruder"_s;
        QTest::newRow("a click, then Shift+click further on") << u"shift click"_s << u"lagde klør"_s;
    }

    void selectsAndCopies()
    {
        QFETCH(QString, how);
        QFETCH(QString, selected);
        Shown shown;
        QVERIFY(shown.exposed);
        ui::DocumentView &view = shown.view;
        QWidget *viewport = view.viewport();
        const QString text = view.text();
        if (how == u"ctrl+a") {
            QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
        } else if (how == u"drag") {
            const int from = int(text.indexOf(u'♥'));
            const int to = int(text.indexOf(u"Vest"_s)) + 4;
            QTest::mousePress(
                viewport, Qt::LeftButton, {}, view.characterRect(from).topLeft() + QPoint(1, 3));
            QTest::mouseMove(viewport, view.characterRect(to - 1).topRight() + QPoint(0, 3));
            QTest::mouseRelease(
                viewport, Qt::LeftButton, {}, view.characterRect(to - 1).topRight() + QPoint(0, 3));
        } else if (how == u"double click") {
            QTest::mouseDClick(
                viewport, Qt::LeftButton, {}, middleOf(view, int(text.indexOf(u"ruder"_s)) + 2));
        } else {
            const int from = int(text.indexOf(u"lagde"_s));
            const int to = int(text.indexOf(u" op i"_s));
            QTest::mouseClick(
                viewport, Qt::LeftButton, {}, view.characterRect(from).topLeft() + QPoint(1, 3));
            QTest::mouseClick(
                viewport, Qt::LeftButton, Qt::ShiftModifier, view.characterRect(to).topLeft() + QPoint(1, 3));
        }
        QCOMPARE(view.selectedText(), selected);

        QGuiApplication::clipboard()->setText(u"før"_s);
        QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
        const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
        QCOMPARE(copied->text(), selected);
        // as HTML too, the hearts still red, for a program that pastes formatted text
        QTextDocument pasted;
        pasted.setHtml(copied->html());
        QCOMPARE(pasted.toPlainText(), selected);
        if (selected.contains(u'♥'))
            QVERIFY(copied->html().contains(u"#ff0000"_s));
    }

    // The same text laid out anew, for another width, keeps the selection; another text clears it.
    void aNewPageKeepsTheSelectionOfTheSameText()
    {
        Shown shown;
        shown.view.select(4, 12);
        const auto wider = laidOut(pageHtml, 500);
        shown.view.setDocument(wider, wider->toPlainText());
        QCOMPARE(shown.view.selectedText(), u"spillede"_s);
        const auto other = laidOut(pageHtml + u"<p>Nord gik ned.</p>"_s);
        shown.view.setDocument(other, other->toPlainText());
        QCOMPARE(shown.view.selectedText(), QString());
    }

    // Nothing selected, nothing copied: the clipboard keeps what it had.
    void copyWithoutSelectionKeepsTheClipboard()
    {
        Shown shown;
        QGuiApplication::clipboard()->setText(u"før"_s);
        QTest::keyClick(&shown.view, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), u"før"_s);
    }

    void readByAScreenReader()
    {
        Shown shown;
        QVERIFY(shown.exposed);
        shown.view.setAccessibleName(u"Artiklen"_s);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&shown.view);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::Document);
        QCOMPARE(iface->text(QAccessible::Name), u"Artiklen"_s);
        QVERIFY(iface->state().readOnly && iface->state().multiLine && iface->state().selectableText);
        QVERIFY(iface->state().focusable);
        QAccessibleTextInterface *text = iface->textInterface();
        QVERIFY(text);
        const QString page = shown.document->toPlainText();
        QCOMPARE(text->characterCount(), page.size());
        QCOMPARE(text->text(0, text->characterCount()), page);
        QCOMPARE(text->text(4, -1), page.mid(4));

        // words and lines as a reader steps through them
        int start = -1, end = -1;
        QCOMPARE(
            text->textAtOffset(int(page.indexOf(u"ruder"_s)) + 1, QAccessible::WordBoundary, &start, &end),
            u"ruder"_s);
        QCOMPARE(text->textAtOffset(int(page.indexOf(u"anden"_s)), QAccessible::LineBoundary, &start, &end),
            u"Vest lagde klør op i anden runde.\n"_s);

        // a selection made by the reader is the view's, and the view's is the reader's
        text->setSelection(0, 4, 12);
        QCOMPARE(shown.view.selectedText(), u"spillede"_s);
        QCOMPARE(text->selectionCount(), 1);
        text->selection(0, &start, &end);
        QCOMPARE(std::pair(start, end), std::pair(4, 12));
        QCOMPARE(text->cursorPosition(), 12);
        text->removeSelection(0);
        QCOMPARE(text->selectionCount(), 0);

        // where a character stands on the screen, and the character that stands there
        for (const QString &word : { u"Syd"_s, u"♥"_s, u"Vest"_s, u"sidst"_s }) {
            const int offset = int(page.indexOf(word));
            const QRect box = text->characterRect(offset);
            QVERIFY2(box.width() > 0 && box.height() > 0, qPrintable(word));
            QCOMPARE(text->offsetAtPoint(box.center()), offset);
        }
        QCOMPARE(text->offsetAtPoint(shown.view.viewport()->mapToGlobal(QPoint(310, 190))), -1);
        QCOMPARE(iface->childCount(), 0);
    }

    // A new page is told to a screen reader as the part that changed, not the whole text again.
    void aNewPageIsToldAsWhatChanged_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<qsizetype>("position");
        QTest::addColumn<QString>("removed");
        QTest::addColumn<QString>("inserted");
        QTest::newRow("a sentence added at the end")
            << u"Syd spillede 4♥."_s << u"Syd spillede 4♥. Vest vandt."_s << qsizetype(16) << QString()
            << u" Vest vandt."_s;
        QTest::newRow("a suit changed in the middle")
            << u"Syd spillede 4♥ doblet."_s << u"Syd spillede 4♠ doblet."_s << qsizetype(14) << u"♥"_s
            << u"♠"_s;
        QTest::newRow("a word taken out") << u"Syd spillede hurtigt 4♥."_s << u"Syd spillede 4♥."_s
                                          << qsizetype(13) << u"hurtigt "_s << QString();
        // the end in common is sought only after the start in common, so no character counts twice
        QTest::newRow("a call repeated")
            << u"Pas, pas."_s << u"Pas, pas, pas."_s << qsizetype(8) << QString() << u", pas"_s;
        QTest::newRow("the first page")
            << QString() << u"Syd spillede 4♥."_s << qsizetype(0) << QString() << u"Syd spillede 4♥."_s;
        QTest::newRow("the same page again")
            << u"Syd spillede 4♥."_s << u"Syd spillede 4♥."_s << qsizetype(16) << QString() << QString();
    }

    void aNewPageIsToldAsWhatChanged()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(qsizetype, position);
        QFETCH(QString, removed);
        QFETCH(QString, inserted);
        const ui::detail::TextChange change = ui::detail::ChangeBetween(before, after);
        QCOMPARE(change.position, position);
        QCOMPARE(change.removed, removed);
        QCOMPARE(change.inserted, inserted);
        // put in place of what was removed, the change makes the new text of the old
        QCOMPARE(QString(before).replace(change.position, change.removed.size(), change.inserted), after);
    }

    // Esc is not the view's: it goes on to the window, which closes.
    void escapeGoesToTheWindow()
    {
        QWidget window;
        auto *view = new ui::DocumentView(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(view, &escape);
        QVERIFY(!escape.isAccepted());
    }
};

VEDHOLT_GUI_TEST_MAIN(TestDocumentView)
#include "tst_documentview.moc"
