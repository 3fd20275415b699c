// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/control_builder.h"

#include "platform/color_button.h"
#include "platform/dialog_units.h"
#include "platform/static_label.h"
#include "platform/trackbar.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace platform {

namespace {

// fitText does not go below this size, even if the text is still too large.
constexpr double smallestPointSize = 6.0;
constexpr int buttonTextMargin = 8; // the frame and padding of a push button, both sides
constexpr int labelTextMargin = 4;

// Greedy word wrap; empty when a single word is wider than the width.
QStringList wrapWords(const QString& text, const QFontMetrics& metrics, int width)
{
    // Words are added to the current line as long as it fits; the finished lines come back in
    // order, with runs of blanks reduced to one.
    QStringList lines;
    QString line;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // No break can help here; the empty result tells fitText to try a smaller font.
        if (metrics.horizontalAdvance(word) > width)
            return {};
        const QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (metrics.horizontalAdvance(candidate) <= width) {
            line = candidate;
        } else {
            // The line cannot be empty here: a word on its own has passed the width check above,
            // so only a longer candidate gets this far.
            lines << line;
            line = word;
        }
    }
    if (!line.isEmpty())
        lines << line;
    return lines;
}

// A button's text as drawn: "&" marks the mnemonic and is not shown, "&&" shows one "&".
QString shownText(QString text)
{
    // The pairs are parked as a control character first, or the removal of single marks would take
    // them too: "A && &B" becomes "A & B".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// What fitText settles on: the text may have gained line feeds, the font a smaller size or tighter
// letters.
struct FittedText {
    QFont font;
    QString text;
};

// A line a little too wide keeps its size and is set tighter first, by tenths of a pixel
// up to this much between letters, so that it stands as large as its neighbours.
constexpr double tightestLetterSpacing = -0.6;

// The template's font, made smaller in quarter points where the text would not fit
// its control otherwise; multi-line texts are wrapped at word boundaries.
FittedText fitText(const QFont& base, const QString& text, QSize room, bool multiLine)
{
    QFont font = base;
    const QFontMetrics full(font);
    // Only for a line that is too wide but not too high, since spacing does not change the height.
    // Widths are measured without the mnemonic marks, which take no room on screen.
    if (!multiLine && full.height() <= room.height() && full.horizontalAdvance(shownText(text)) > room.width()) {
        QFont tighter = font;
        // The bound works out at 6.5, so the steps run from 1 to 6, that is -0.1 to -0.6 pixels;
        // the added half keeps a rounding error from losing the last step.
        for (int tenths = 1; tenths <= -tightestLetterSpacing * 10 + 0.5; ++tenths) {
            tighter.setLetterSpacing(QFont::AbsoluteSpacing, -tenths / 10.0);
            if (QFontMetrics(tighter).horizontalAdvance(shownText(text)) <= room.width())
                return {tighter, text};
        }
    }
    // Starts again from the untightened font. Each round either returns or takes a quarter point
    // off, so the loop ends at the smallest size at the latest.
    for (;;) {
        const QFontMetrics metrics(font);
        if (multiLine) {
            const QStringList lines = wrapWords(text, metrics, room.width());
            // The breaks are written into the text because a push button does not wrap words by
            // itself.
            if (!lines.isEmpty() && lines.size() * metrics.lineSpacing() <= room.height())
                return {font, lines.join(QLatin1Char('\n'))};
        } else if (metrics.horizontalAdvance(shownText(text)) <= room.width() && metrics.height() <= room.height()) {
            return {font, text};
        }
        // Checked before shrinking: from 8 points the sizes tried are 7.75, 7.5 and so on to 6.0,
        // where 5.75 would be too small. The text then goes back unwrapped at this last size.
        if (font.pointSizeF() - 0.25 < smallestPointSize)
            return {font, text};
        font.setPointSizeF(font.pointSizeF() - 0.25);
    }
}

QWidget* createButton(QWidget& dialog, const ControlTemplate& control, const QRect& area)
{
    // The dialog as parent owns the button and deletes it.
    auto* button = new QPushButton(&dialog);
    button->setAutoDefault(true);
    button->setDefault(control.kind == ControlKind::defaultPushButton);
    const QString text = QString::fromStdString(control.text);
    // Set for both sorts of button, since one with a bitmap gets no visible text that a screen
    // reader could use.
    button->setAccessibleName(shownText(text));
    if (control.style & bitmapImage) {
        // Only the room for the icon is set, not the icon: a control of 40 by 30 pixels leaves 32
        // by 22.
        button->setIconSize(area.size() - QSize(buttonTextMargin, buttonTextMargin));
    } else {
        const FittedText fitted = fitText(button->font(), text,
                                          area.size() - QSize(buttonTextMargin, buttonTextMargin / 2),
                                          control.style & multiLine);
        button->setFont(fitted.font);
        button->setText(fitted.text);
    }
    return button;
}

// The area serves only to fit texts and icons here; buildControls places the widget and applies
// the styles common to all kinds.
QWidget* createControl(QWidget& dialog, const ControlTemplate& control, const QRect& area)
{
    switch (control.kind) {
    case ControlKind::pushButton:
    case ControlKind::defaultPushButton: return createButton(dialog, control, area);
    case ControlKind::ownerDrawnButton: {
        auto* button = new ColorButton(&dialog);
        button->setAccessibleName(QString::fromStdString(control.text));
        return button;
    }
    case ControlKind::trackbar: return new Trackbar(&dialog);
    case ControlKind::staticText: {
        const QString text = QString::fromStdString(control.text);
        auto* label = new StaticLabel(&dialog, text, control.style & centred, control.style & multiLine);
        if (control.style & staticEdge)
            label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setFont(fitText(label->font(), text, area.size() - QSize(labelTextMargin, 0), false).font);
        return label;
    }
    case ControlKind::picture: {
        auto* picture = new QLabel(&dialog);
        picture->setPixmap(QPixmap(QString::fromStdString(control.image)));
        picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return picture;
    }
    case ControlKind::etchedLine: {
        auto* line = new QFrame(&dialog);
        line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
        return line;
    }
    }
    // Reached only by a value that is none of the enumerators; buildControls leaves such an entry
    // out.
    return nullptr;
}

} // namespace

QFont dialogFont(const DialogTemplate& dialogTemplate)
{
    QFont font(QStringLiteral("Sans Serif"));
    // Lets Qt choose a sans-serif face where no family has the name above.
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(dialogTemplate.fontPointSize);
    return font;
}

QString controlName(int id)
{
    // findControl looks controls up by this name, so both sides must build it here; id 1 gives
    // "control1".
    return QStringLiteral("control%1").arg(id);
}

std::vector<QWidget*> buildControls(QWidget& dialog, const DialogTemplate& dialogTemplate)
{
    std::vector<QWidget*> made;
    for (const ControlTemplate& control : dialogTemplate.controls) {
        QRect area = dialogUnitsToPixels(control.x, control.y, control.width, control.height);
        // The sunken line needs just two pixels, whatever height the template gives.
        if (control.kind == ControlKind::etchedLine)
            area.setHeight(2);
        QWidget* widget = createControl(dialog, control, area);
        // The result can therefore be shorter than the template's list, so its indexes need not
        // match.
        if (!widget)
            continue;
        widget->setGeometry(area);
        // Replaces the widget class's own policy: without the tab stop style a control takes no
        // focus by click either.
        widget->setFocusPolicy(control.style & tabStop ? Qt::StrongFocus : Qt::NoFocus);
        widget->setEnabled(!(control.style & disabled));
        // A control hidden explicitly stays hidden when the dialog is shown; the others appear
        // with it.
        widget->setHidden(control.style & hidden);
        // Controls without an id stay unnamed, as they would otherwise share one name; findControl
        // cannot reach them.
        if (control.id != noControlId)
            widget->setObjectName(controlName(control.id));
        made.push_back(widget);
    }
    return made;
}

} // namespace platform
