// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A document shown as a page is read: its text selected with the mouse or by Ctrl+A, copied with
// Ctrl+C (as text, and as HTML beside it), never changed; scrolled; and told to a screen reader as a
// read-only document with its text, its selection and where each character stands.
//
// It shows the document as it was laid out where it was made, to its own text width: nothing here
// lays it out again (Qt's text editors do, whenever they take a document in, on the thread that
// shows it), so a long document made on another thread costs the thread that shows it only the
// lines it paints.

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QString>

#include <memory>

class QTextDocument;

namespace vedholt::ui {

class DocumentView : public QAbstractScrollArea
{
    Q_OBJECT

public:
    explicit DocumentView(QWidget *parent = nullptr);
    ~DocumentView() override;

    // Shows the document, laid out already; the selection is cleared unless the text is the same.
    // text is the document's plain text (QTextDocument::toPlainText()), which a screen reader reads:
    // taken where the document was made, so that a long document is never walked here.
    void setDocument(std::shared_ptr<QTextDocument> document, QString text);
    const QTextDocument *document() const { return m_document.get(); }
    // The plain text, with a position for each character of the document.
    const QString &text() const { return m_text; }

    // The selection runs from the anchor to the position, character positions of the document; none
    // when the two are equal. The position is also where a screen reader's caret stands.
    int selectionAnchor() const { return m_anchor; }
    int selectionPosition() const { return m_position; }
    void select(int anchor, int position);
    void selectAll();
    QString selectedText() const;
    // The selection to the clipboard, as text and as HTML; nothing when nothing is selected.
    void copy();

    // The room a character takes, in the viewport's coordinates; the character at a point of the
    // viewport, -1 where there is none (fuzzy: the nearest, for the mouse).
    QRect characterRect(int position) const;
    int positionAt(QPoint point, bool fuzzy) const;
    // Scrolls so that the character shows.
    void ensureVisible(int position);

Q_SIGNALS:
    // The room to show the document in changed width: a document for the new width may be wanted.
    void viewportWidthChanged(int width);
    void selectionChanged();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    QPointF offset() const;
    void updateScrollBars();
    int length() const;

    std::shared_ptr<QTextDocument> m_document;
    QString m_text;
    int m_anchor = 0;
    int m_position = 0;
    bool m_selecting = false;
    int m_viewportWidth = -1;
};

// For a widget that has an accessible interface of our own, made by a factory installed before the
// widget: call at the end of its constructor. A screen reader that listens already may have had Qt
// make and keep a plain interface for it while its base class was being built (a plain widget is all
// there was then); that one is dropped and the reader told, so that the next query makes ours.
void RenewAccessibleInterface(QWidget *widget, QAccessible::Role role);

} // namespace vedholt::ui
