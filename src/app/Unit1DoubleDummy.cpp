// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The double-dummy table under the deal and "Spil → Indsæt dobbelt dummy".

#include "app/DoubleDummyPanel.h"
#include "app/Unit1.h"

#include "ui/controls.h"
#include "ui/edit.h"
#include "ui/memo.h"
#include "ui/messages.h"

using namespace vedholt;

namespace {

deal::DealFields dealFieldsOf(const TForm1 &form)
{
    deal::DealFields fields;
    for (int n = deal::DealFields::First; n <= deal::DealFields::Last; ++n)
        fields[n] = form.dealEdit(n)->Text();
    return fields;
}

// Inserts the block at the article's caret, on lines of its own and as one step of the article's
// undo, or shows why there is none. A block that had to wait for its calculation goes where the caret
// is when it comes.
void insertBlock(ui::Memo &memo, const app::DoubleDummyPanel::Block &block)
{
    if (block.lines.isEmpty()) {
        ui::ShowMessage(block.reason);
        return;
    }
    memo.InsertBlockAtCaret(block.lines);
}

} // namespace

void TForm1::buildDoubleDummy()
{
    // The free part of the deal page, under the hands; labels only, so the focus order stays as it is.
    DoubleDummy1 = new app::DoubleDummyPanel(Panel1);
    DoubleDummy1->setGeometry(16, 450, 389, 195);
    for (int n = 17; n <= 38; ++n) {
        if (n <= 32 || n >= 37)
            connect(dealEdit(n), &QLineEdit::textChanged, this, ui::guarded(this, &TForm1::DealChanged));
    }
    connect(DoubleDummy1, &app::DoubleDummyPanel::blockDone, this,
        [this](const app::DoubleDummyPanel::Block &block) {
            ui::runHandler([&] { insertBlock(*Memo2, block); });
        });
    DealChanged();
}

void TForm1::DealChanged()
{
    DoubleDummy1->setDeal(dealFieldsOf(*this));
}

void TForm1::Indstdobbeltdummy1Click()
{
    // The window never waits for the solver: the block comes when its table is there.
    DoubleDummy1->requestBlock(dealFieldsOf(*this));
}
