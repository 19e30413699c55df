// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/looks/program_icon.h"

#include "ui/looks/icon_pixels.h"

#include <QIconEngine>
#include <QImage>
#include <QList>
#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>
#include <QSizeF>
#include <QString>

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <utility>

namespace halvory {
namespace {

// The sizes rendered from each SVG by icons/render and built into the binary.
constexpr auto RenderedSizes = std::to_array<int>({16, 24, 32, 48, 64, 96, 128, 256});

// The sizes the icon lists: those of title bars, task bars and window
// switchers.
constexpr auto ListedSizes = std::to_array<int>({16, 24, 32, 48, 64});

// The icon of the PNGs alone, which QIcon picks from and scales.
QIcon IconOfPngs(const QString& name) {
    QIcon pngs;
    for (const int size : RenderedSizes) {
        pngs.addFile(QStringLiteral(":/icons/%1-%2.png").arg(name).arg(size), QSize(size, size));
    }
    return pngs;
}

// The icon of the built-in pictures, each read only when it is first asked
// for. X11 takes every size an icon lists into the window's _NET_WM_ICON as
// the window is made, at twice as many pixels at twice the scale; the 128 and
// 256 pixel pictures, nine tenths of all the pixels, are left to docks and
// launchers, which draw the installed theme icon of the desktop entry. The
// listed sizes and their doubles are compiled in as pixels (ui/icon_pixels.h),
// so making a window decodes nothing. In the normal mode a rendered size is
// its own picture: the same wherever the program runs, with no SVG engine or
// image plugin to load. Any other size or mode is what a QIcon of all the
// files gives, made when first needed; QIcon itself would decode every file
// as it is added.
class BuiltInIconEngine final : public QIconEngine {
public:
    explicit BuiltInIconEngine(QString name)
        : name_(std::move(name)), embedded_(EmbeddedIconPixels(name_.toStdString())) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal scale = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        painter->drawPixmap(rect, pixmap((QSizeF(rect.size()) * scale).toSize(), mode, state));
    }

    // In device pixels, as QIcon asks an engine at any scale.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        if (mode == QIcon::Normal && state == QIcon::Off && size.width() == size.height()) {
            for (std::size_t i = 0; i < RenderedSizes.size(); ++i) {
                if (RenderedSizes[i] == size.width()) {
                    return Rendered(i);
                }
            }
        }
        // Qt's SVG icon engine, where it is installed, draws every size it was
        // not given a picture of, so the SVG alone gives what a QIcon of all
        // the files would. Without it (Debian does not always install it) the
        // SVG gives nothing and the PNGs serve.
        const QPixmap drawn = Svg().pixmap(size, 1.0, mode, state);
        return drawn.isNull() ? Pngs().pixmap(size, 1.0, mode, state) : drawn;
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return pixmap(size, mode, state).size();
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        QList<QSize> sizes;
        if (mode == QIcon::Normal && state == QIcon::Off) {
            for (const int size : ListedSizes) {
                sizes.push_back(QSize(size, size));
            }
        }
        return sizes;
    }

    QString key() const override { return QStringLiteral("HalvoryBuiltIn"); }
    QIconEngine* clone() const override { return new BuiltInIconEngine(*this); }
    bool isNull() override { return false; }

private:
    const QPixmap& Rendered(std::size_t index) {
        QPixmap& picture = rendered_[index];
        if (picture.isNull()) {
            const int size = RenderedSizes[index];
            for (const IconPixels& pixels : embedded_) {
                if (pixels.size == size) {
                    picture = QPixmap::fromImage(
                        QImage(reinterpret_cast<const uchar*>(pixels.argb), size, size,
                               size * static_cast<int>(sizeof *pixels.argb),
                               QImage::Format_ARGB32_Premultiplied));
                    return picture;
                }
            }
            picture = QPixmap(QStringLiteral(":/icons/%1-%2.png").arg(name_).arg(size));
        }
        return picture;
    }

    const QIcon& Svg() {
        if (!svg_) {
            svg_ = QIcon(QStringLiteral(":/icons/%1.svg").arg(name_));
        }
        return *svg_;
    }

    const QIcon& Pngs() {
        if (!pngs_) {
            pngs_ = IconOfPngs(name_);
        }
        return *pngs_;
    }

    QString name_;
    std::span<const IconPixels> embedded_;
    std::array<QPixmap, RenderedSizes.size()> rendered_;
    std::optional<QIcon> svg_;
    std::optional<QIcon> pngs_;
};

} // namespace

QIcon ProgramIcon() {
    return QIcon(new BuiltInIconEngine(QStringLiteral("halvory")));
}

QIcon HelpIcon() {
    return QIcon(new BuiltInIconEngine(QStringLiteral("halvory-help")));
}

} // namespace halvory
