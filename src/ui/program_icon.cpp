// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/program_icon.h"

#include <QIconEngine>
#include <QList>
#include <QPainter>
#include <QPixmap>
#include <QString>

#include <array>
#include <optional>
#include <utility>

namespace halvory {
namespace {

// The sizes rendered from each SVG by icons/render and built into the binary.
constexpr std::array<int, 7> RenderedSizes{16, 24, 32, 48, 64, 128, 256};

// The SVG comes first so that, where Qt's SVG icon engine is installed, the
// icon is drawn from it at any size. Debian does not always install that
// engine; without it the SVG is passed over and the PNGs serve every size.
QIcon IconFromResources(const QString& name) {
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/%1.svg").arg(name));
    for (const int size : RenderedSizes) {
        icon.addFile(QStringLiteral(":/icons/%1-%2.png").arg(name).arg(size), QSize(size, size));
    }
    return icon;
}

// The icon of the built-in pictures, read only when a picture of it is first
// asked for. QIcon decodes every picture as it is added, seven sizes of each
// icon, at the start of every window that wears one; yet the platform may
// never draw a window's icon (offscreen), or draw the installed theme's icon
// instead, of which this one is only the fallback.
class BuiltInIconEngine final : public QIconEngine {
public:
    explicit BuiltInIconEngine(QString name) : name_(std::move(name)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        Read().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    // In device pixels, as the engine inside the read icon is asked.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Read().pixmap(size, 1.0, mode, state);
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return pixmap(size, mode, state).size();
    }

    // Told without reading: the pictures come at the rendered sizes, in the
    // normal mode and state only, as QIcon would tell once it has read them.
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        QList<QSize> sizes;
        if (mode == QIcon::Normal && state == QIcon::Off) {
            for (const int size : RenderedSizes) {
                sizes.push_back(QSize(size, size));
            }
        }
        return sizes;
    }

    QString key() const override { return QStringLiteral("HalvoryBuiltIn"); }
    QIconEngine* clone() const override { return new BuiltInIconEngine(*this); }
    bool isNull() override { return false; }

private:
    const QIcon& Read() {
        if (!read_) {
            read_ = IconFromResources(name_);
        }
        return *read_;
    }

    QString name_;
    std::optional<QIcon> read_;
};

} // namespace

QIcon ProgramIcon() {
    return QIcon(new BuiltInIconEngine(QStringLiteral("halvory")));
}

QIcon HelpIcon() {
    return QIcon(new BuiltInIconEngine(QStringLiteral("halvory-help")));
}

} // namespace halvory
