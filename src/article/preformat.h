// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringView>

namespace vedholt::article {

// The text with the selection put between a line "<pre>" and a line "</pre>": the text before the
// selection, CR LF, "<pre>", CR LF, the selection and CR LF (both left out when nothing is selected),
// "</pre>", CR LF, the text after the selection and a final CR LF. Nothing inside the three parts
// changes, so a part that ends in a break shows as an empty line next to a marker.
// selStart and selLength are UTF-16 offsets with CR LF counting two, as the editor reports them. They
// are clamped into the text (a negative start or length counts as 0, a start past the end as the end,
// a length running past the end stops there), so every character of the text appears exactly once.
QString WrapSelectionInPre(QStringView text, int selStart, int selLength);

// The whole text as one block between a line "<pre>" and a line "</pre>", every line ending in CR LF.
// Lines holding "<pre>", "</pre>", "[diagram=]" or "[=diagram]" anywhere are dropped whole, so the
// text never ends up with a block inside the block.
QString WrapAllInPre(QStringView text);

// Where a place in the text (an offset as the editor reports it, CR LF counting two) stands after
// WrapAllInPre: on the same character of its line, which moved down past "<pre>" and up past the
// dropped lines before it. A place on a dropped line goes to the start of the next line kept, or of
// "</pre>"; a place on a break or after the text's last break goes to the end of its line.
int OffsetAfterWrapAll(QStringView text, int offset);

} // namespace vedholt::article
