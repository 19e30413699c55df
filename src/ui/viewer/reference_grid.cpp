// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/viewer/reference_grid.h"

#include "data/reference_table.h"
#include "ui/looks/faces.h"
#include "ui/start_up/draw_ahead.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStaticText>
#include <QStringList>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTextLayout>

#include <algorithm>

namespace halvory {
namespace {

constexpr Qt::Alignment ColumnAlignment = Qt::AlignLeft | Qt::AlignVCenter;

// The headings of a heading string, which '|' separates. A leading '<' marks
// a left-aligned column and is not shown; both tables align every column so.
QStringList ParseHeadingString(std::string_view headings) {
    QStringList result;
    while (true) {
        const std::size_t bar = headings.find('|');
        std::string_view one = headings.substr(0, bar);
        if (one.starts_with('<')) {
            one.remove_prefix(1);
        }
        result << TableText(one);
        if (bar == std::string_view::npos) {
            return result;
        }
        headings.remove_prefix(bar + 1);
    }
}

// Draws a cell of plain text exactly as QStyledItemDelegate and the style do
// (background, text, focus frame, in that order and at the same places), but
// from a text laid out once per text and font instead of at every paint. A
// cell it cannot draw so (a text too wide for its cell, which the style wraps
// or elides, several lines, an icon, a check box) is left to
// QStyledItemDelegate.
class LaidOutTextDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

    // The text laid out and drawn once, as a cell in the font would draw it.
    void DrawAhead(QPainter& painter, const QString& text, const QFont& font) const {
        painter.setFont(font);
        painter.drawStaticText(QPointF(0, 0), LayOut(text, font).Text);
    }

private:
    struct LaidOut {
        QStaticText Text;
        qreal Width = 0; // on one line: whether it fits its cell
        int Height = 0;  // of the text's bounding box, which the style centres
        bool OneLine = false;
    };
    const LaidOut& LayOut(const QString& text, const QFont& font) const;

    // Every text the grid has shown, in the grid's font: both tables together
    // hold a few hundred distinct texts.
    mutable QHash<QString, LaidOut> laidOut_;
    mutable QFont font_;
};

const LaidOutTextDelegate::LaidOut& LaidOutTextDelegate::LayOut(const QString& text,
                                                                const QFont& font) const {
    if (font != font_) {
        laidOut_.clear();
        font_ = font;
    }
    auto known = laidOut_.constFind(text);
    if (known != laidOut_.constEnd()) {
        return *known;
    }
    // Measured as the style measures it: a text layout in the font, on one line.
    QTextLayout layout(text, font);
    QTextOption textOption;
    textOption.setWrapMode(QTextOption::ManualWrap);
    layout.setTextOption(textOption);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    LaidOut entry;
    if (line.isValid()) {
        line.setPosition(QPointF(0, 0));
        entry.Width = line.naturalTextWidth();
        entry.OneLine = !layout.createLine().isValid();
    }
    layout.endLayout();
    entry.Height = layout.boundingRect().size().toSize().height();
    entry.Text = QStaticText(text);
    entry.Text.setTextFormat(Qt::PlainText);
    return *laidOut_.insert(text, entry);
}

void LaidOutTextDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QWidget* widget = opt.widget;
    QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    const Qt::Alignment horizontal =
        QStyle::visualAlignment(opt.direction, opt.displayAlignment) &
        (Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter | Qt::AlignJustify);
    const bool plainText = !(opt.features & (QStyleOptionViewItem::HasCheckIndicator |
                                             QStyleOptionViewItem::HasDecoration)) &&
                           !(opt.state & QStyle::State_Editing) && horizontal == Qt::AlignLeft;
    if (!plainText) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // Without an icon or a check box the text takes the whole cell, less the
    // style's margin at either side.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect textRect = opt.rect.adjusted(margin, 0, -margin, 0);
    const LaidOut* text = opt.text.isEmpty() ? nullptr : &LayOut(opt.text, opt.font);
    if (text != nullptr && (!text->OneLine || text->Width > textRect.width())) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }

    painter->save();
    painter->setClipRect(opt.rect);
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, widget);

    if (text != nullptr) {
        QPalette::ColorGroup group =
            opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        if (group == QPalette::Normal && !(opt.state & QStyle::State_Active)) {
            group = QPalette::Inactive;
        }
        painter->setPen(opt.palette.color(group, opt.state & QStyle::State_Selected
                                                     ? QPalette::HighlightedText
                                                     : QPalette::Text));
        painter->setFont(opt.font);
        const int top = QStyle::alignedRect(Qt::LayoutDirectionAuto, opt.displayAlignment,
                                            QSize(textRect.width(), text->Height), textRect)
                            .top();
        painter->drawStaticText(QPointF(textRect.x(), top), text->Text);
    }

    if (opt.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(opt);
        focus.rect = opt.rect;
        focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
        const QPalette::ColorGroup focusGroup =
            opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        focus.backgroundColor =
            opt.palette.color(focusGroup, opt.state & QStyle::State_Selected ? QPalette::Highlight
                                                                             : QPalette::Window);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
    painter->restore();
}

} // namespace

QString TableText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Qt's header measures its sections whenever the view lays itself out, in the
// bold of the header's face. The headings are in the application's face, as
// they have always been (a header that has sections when the view's face is
// set keeps its own), and no control of the first page shows that face in
// bold: one more face to load before the first frame. So the grid takes its
// extent with both headers hidden, the row header for good, and its headings
// are first measured when the grid is first laid out: by LayOutAhead once the
// window's first frame is out, or by the first table loaded.
ReferenceGrid::ReferenceGrid(int rows, int columns, QWidget* parent) : QTableWidget(parent) {
    setFont(InstalledFace(PlainFaces(), QFont::SansSerif, 8.25));
    QHeaderView* header = horizontalHeader();
    QFont headings = QApplication::font(header);
    headings.setResolveMask(QFont::AllPropertiesResolved); // nothing of the grid's face
    header->setFont(headings);
    setItemDelegate(delegate_ = new LaidOutTextDelegate(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    // Tab leaves the grid for the switch buttons instead of walking its cells.
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(QFontMetrics(font()).height() + 4);
    header->setDefaultAlignment(ColumnAlignment);
    header->setSectionsClickable(false);
    header->hide();
    setRowCount(rows);
    setColumnCount(columns);
    header->show();
}

void ReferenceGrid::LayOutAhead() {
    updateGeometries();
}

void ReferenceGrid::DrawAhead(const ReferenceTable& table, halvory::DrawAhead& drawing) const {
    const QFont headingFont = horizontalHeader()->font();
    for (const QString& heading : ParseHeadingString(table.HeadingString())) {
        drawing.Text(headingFont, heading);
    }
    const auto* delegate = static_cast<const LaidOutTextDelegate*>(delegate_);
    // The rows that the grid shows before it is scrolled; the others are
    // laid out as they come into view, a few at a time.
    const int shownRows = height() / verticalHeader()->defaultSectionSize() + 1;
    for (int row = 1; row <= std::min(table.RowCount(), shownRows); ++row) {
        for (int c = 0; c < table.ColumnCount(); ++c) {
            delegate->DrawAhead(drawing.Painter(), TableText(table.Cell(row, c)), font());
        }
    }
}

void ReferenceGrid::Load(const ReferenceTable& table, const ColumnWidth& widthOf) {
    const QStringList headings = ParseHeadingString(table.HeadingString());
    QHeaderView* header = horizontalHeader();
    {
        // The view answers the header's signals by laying itself out anew at
        // each change of the column count, and by a repaint of the grid on a
        // timer after each new width, which comes after the first paint. Held
        // back while the grid fills; the grid is laid out once below.
        const QSignalBlocker quietHeader(header);
        setRowCount(table.RowCount());
        setColumnCount(table.ColumnCount());
        for (int c = 0; c < table.ColumnCount(); ++c) {
            auto* heading = new QTableWidgetItem(headings.value(c));
            heading->setTextAlignment(ColumnAlignment);
            setHorizontalHeaderItem(c, heading);
            header->resizeSection(c, widthOf(c, header->sectionSizeHint(c)));
            for (int row = 1; row <= table.RowCount(); ++row) {
                auto* cell = new QTableWidgetItem(TableText(table.Cell(row, c)));
                cell->setFlags(Qt::ItemIsEnabled);
                cell->setTextAlignment(ColumnAlignment);
                setItem(row - 1, c, cell);
            }
        }
    }
    // The layout the view would finish at its next paint, and the scroll
    // bars' ranges for the new extent, done now, so one paint shows it all.
    executeDelayedItemsLayout();
    updateGeometries();
    setCurrentCell(0, 0);
    scrollToTop();
    horizontalScrollBar()->setValue(0);
    viewport()->update();
}

} // namespace halvory
