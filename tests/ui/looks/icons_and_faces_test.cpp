// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/test_support.h"
#include "ui/looks/faces.h"
#include "ui/looks/program_icon.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace halvory {
namespace {

constexpr int RenderedSizes[] = {16, 24, 32, 48, 64, 96, 128, 256};

// Run with --without-qt-plugins, the tests meet Qt without any of its
// plugins, as on a machine without Qt's SVG icon engine (Debian's
// libqt6svg6). The paths are emptied once the application stands, whose
// platform plugin is loaded by then.
bool NoQtPlugins() {
    return QCoreApplication::arguments().contains(QStringLiteral("--without-qt-plugins"));
}

class WithoutQtPlugins final : public ::testing::Environment {
public:
    void SetUp() override {
        if (NoQtPlugins()) {
            QCoreApplication::setLibraryPaths({});
        }
    }
};
[[maybe_unused]] const ::testing::Environment* const without_qt_plugins =
    ::testing::AddGlobalTestEnvironment(new WithoutQtPlugins);

QColor At256(const QIcon& icon, int x, int y) {
    return icon.pixmap(QSize(256, 256), 1.0).toImage().pixelColor(x, y);
}

// The family a font is drawn in, without the foundry that QFontInfo adds
// where two foundries ship it ("P052 [urw]").
QString Family(const QFont& font) {
    const QString family = QFontInfo(font).family();
    return family.left(family.indexOf(QStringLiteral(" ["))).toLower();
}

// The Qt plugins this process has loaded, from its memory map: an icon
// engine or image reader that a picture needed shows there.
QStringList LoadedQtPlugins() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    QStringList plugins;
    if (maps.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : maps.readAll().split('\n')) {
            const QString text = QString::fromLocal8Bit(line);
            for (const char* kind : {"/iconengines/", "/imageformats/"}) {
                if (text.contains(QLatin1String(kind))) {
                    plugins.push_back(text.mid(text.indexOf(QLatin1Char('/'))));
                }
            }
        }
    }
    plugins.removeDuplicates();
    return plugins;
}

// Every size a window's icon lists is taken as the window is made, before its
// first frame, at one or at twice the scale; none of them may need an icon
// engine or an image plugin. Run in a process of its own, as ctest runs each
// test.
TEST(ProgramIcon, TheListedSizesLoadNoPlugin) {
    if (!LoadedQtPlugins().isEmpty()) {
        GTEST_SKIP() << "an earlier test in this process loaded Qt plugins";
    }
    for (const QIcon& icon : {ProgramIcon(), HelpIcon()}) {
        for (const QSize& size : icon.availableSizes()) {
            for (const qreal scale : {1.0, 2.0}) {
                EXPECT_EQ(icon.pixmap(size, scale).size(), size * scale)
                    << size.width() << " at " << scale;
            }
        }
    }
    EXPECT_EQ(LoadedQtPlugins(), QStringList());
}

// The sizes a window's icon is sent in: X11 decodes and uploads every listed
// size as the window is made.
TEST(ProgramIcon, BothIconsListTheWindowSizesAndGiveEveryRenderedSize) {
    const QList<QSize> listed{{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}};
    for (const QIcon& icon : {ProgramIcon(), HelpIcon()}) {
        ASSERT_FALSE(icon.isNull());
        EXPECT_EQ(icon.availableSizes(), listed);
        for (const QIcon::Mode mode : {QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
            EXPECT_TRUE(icon.availableSizes(mode).isEmpty()) << mode;
        }
        for (const int size : RenderedSizes) {
            EXPECT_EQ(icon.pixmap(QSize(size, size), 1.0).size(), QSize(size, size)) << size;
        }
    }
}

// Each icon reads its pictures only when one is first asked for. A rendered
// size in the normal mode is that size's PNG, pixel for pixel, with or without
// Qt's SVG icon engine; any other size, and every other mode, is exactly what
// a QIcon of the same built-in files gives.
TEST(ProgramIcon, GivesItsPngsAtTheirSizesAndWhatAnIconOfItsFilesGivesElse) {
    struct Icon {
        const char* name;
        QIcon (*make)();
    };
    if (NoQtPlugins()) {
        ASSERT_TRUE(QIcon(QStringLiteral(":/icons/halvory.svg")).pixmap(QSize(16, 16)).isNull())
            << "Qt's SVG icon engine is still found";
    }
    for (const Icon& one : {Icon{.name = "halvory", .make = ProgramIcon},
                            Icon{.name = "halvory-help", .make = HelpIcon}}) {
        const auto png = [&one](int size) {
            return QStringLiteral(":/icons/%1-%2.png").arg(QLatin1String(one.name)).arg(size);
        };
        QIcon files;
        files.addFile(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(one.name)));
        for (const int size : RenderedSizes) {
            files.addFile(png(size), QSize(size, size));
        }
        const QIcon icon = one.make();
        // At twice the scale a size asked for is twice as many device pixels.
        const qreal scale = qApp->devicePixelRatio();
        for (const QIcon::Mode mode :
             {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
            SCOPED_TRACE(::testing::Message() << one.name << ", mode " << mode);
            for (const int size : {8, 12, 16, 20, 24, 32, 40, 48, 64, 96, 100, 128, 256, 300}) {
                const QSize asked(size, size);
                const int pixels = qRound(size * scale);
                const bool rendered = std::find(std::begin(RenderedSizes), std::end(RenderedSizes),
                                                pixels) != std::end(RenderedSizes);
                const QImage given = icon.pixmap(asked, mode).toImage();
                if (mode == QIcon::Normal && rendered) {
                    EXPECT_EQ(icon.actualSize(asked, mode), asked) << size;
                    EXPECT_EQ(given.size(), QSize(pixels, pixels)) << size;
                    // A pixmap keeps its colours premultiplied by their alpha.
                    EXPECT_EQ(
                        given.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                        QImage(png(pixels)).convertToFormat(QImage::Format_ARGB32_Premultiplied))
                        << size;
                } else {
                    EXPECT_EQ(icon.actualSize(asked, mode), files.actualSize(asked, mode)) << size;
                    EXPECT_EQ(given, files.pixmap(asked, mode).toImage()) << size;
                }
            }
        }
    }
}

// Painted into a rectangle, an icon draws the picture of that many pixels,
// the same that it gives as a pixmap.
TEST(ProgramIcon, PaintsThePictureOfTheRectanglesSize) {
    for (const QIcon& icon : {ProgramIcon(), HelpIcon()}) {
        for (const int size : {24, 40}) {
            QImage painted(size, size, QImage::Format_ARGB32_Premultiplied);
            painted.fill(Qt::transparent);
            QPainter painter(&painted);
            icon.paint(&painter, QRect(0, 0, size, size));
            painter.end();
            EXPECT_EQ(painted, icon.pixmap(QSize(size, size), 1.0)
                                   .toImage()
                                   .convertToFormat(QImage::Format_ARGB32_Premultiplied))
                << size;
        }
    }
}

TEST(ProgramIcon, ShowsAChokeAndItsHelpVariantAQuestionBadge) {
    struct Spot {
        const char* what;
        QPoint at;
        QColor colour;
    };
    const QColor core(0x6e, 0x82, 0x94);
    const QColor copper(0xe0, 0x8a, 0x2e);
    const QColor badge(0x1f, 0x5f, 0xbf);
    const Spot choke[] = {
        {.what = "the E's back", .at = {128, 48}, .colour = core},
        {.what = "the centre limb", .at = {128, 120}, .colour = core},
        {.what = "the I", .at = {60, 210}, .colour = core},
        {.what = "the winding left of the centre limb", .at = {84, 90}, .colour = copper},
        {.what = "the winding right of it", .at = {172, 90}, .colour = copper},
    };
    for (const Spot& spot : choke) {
        EXPECT_EQ(At256(ProgramIcon(), spot.at.x(), spot.at.y()), spot.colour) << spot.what;
        if (spot.at.x() < 120) {
            EXPECT_EQ(At256(HelpIcon(), spot.at.x(), spot.at.y()), spot.colour) << spot.what;
        }
    }
    EXPECT_EQ(At256(ProgramIcon(), 128, 177).alpha(), 0) << "the air gap lets the ground through";
    EXPECT_EQ(At256(HelpIcon(), 150, 200), badge);
    EXPECT_EQ(At256(ProgramIcon(), 150, 200), core);
}

// Where Qt has no SVG plugin, the SVGs still have to be sound: they are the
// masters the PNGs are rendered from and what the desktop's icon theme gets.
TEST(ProgramIcon, SvgMastersAreBuiltInAndWellFormed) {
    for (const char* name : {":/icons/halvory.svg", ":/icons/halvory-help.svg"}) {
        QFile file(QString::fromLatin1(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        QXmlStreamReader xml(&file);
        ASSERT_TRUE(xml.readNextStartElement()) << name;
        EXPECT_EQ(xml.name(), QStringLiteral("svg"));
        EXPECT_EQ(xml.namespaceUri(), QStringLiteral("http://www.w3.org/2000/svg"));
        EXPECT_EQ(xml.attributes().value(QStringLiteral("viewBox")), QStringLiteral("0 0 256 256"));
        while (!xml.atEnd()) {
            xml.readNext();
        }
        EXPECT_FALSE(xml.hasError()) << name << ": " << xml.errorString().toStdString();
    }
}

// The PNGs are rendered from the SVG masters by another renderer (rsvg); Qt's
// SVG plugin draws each master as its PNG of the larger sizes, but for the
// edges of shapes and glyphs, which the two smooth apart. An SVG changed and
// not rendered again, or a PNG of another picture, differs all over.
TEST(ProgramIcon, SvgMastersDrawWhatTheirPngsShow) {
    if (!QImageReader::supportedImageFormats().contains("svg")) {
        GTEST_SKIP() << "Qt's SVG image plugin is not installed (Debian: qt6-svg-plugins, or "
                        "libqt6svg6 before Qt 6.7)";
    }
    for (const char* name : {"halvory", "halvory-help"}) {
        for (const int size : {128, 256}) {
            SCOPED_TRACE(::testing::Message() << name << ", " << size << " pixels");
            QImageReader reader(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(name)));
            reader.setScaledSize(QSize(size, size));
            const QImage drawn = reader.read().convertToFormat(QImage::Format_ARGB32);
            ASSERT_EQ(drawn.size(), QSize(size, size)) << reader.errorString().toStdString();
            const QImage png =
                QImage(QStringLiteral(":/icons/%1-%2.png").arg(QLatin1String(name)).arg(size))
                    .convertToFormat(QImage::Format_ARGB32);
            ASSERT_EQ(png.size(), QSize(size, size));
            long long difference = 0;
            int apart = 0;
            for (int y = 0; y < size; ++y) {
                for (int x = 0; x < size; ++x) {
                    const QColor a = drawn.pixelColor(x, y);
                    const QColor b = png.pixelColor(x, y);
                    const int most =
                        std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                                  std::abs(a.blue() - b.blue()), std::abs(a.alpha() - b.alpha())});
                    difference += most;
                    apart += most > 16 ? 1 : 0;
                }
            }
            const int pixels = size * size;
            // Measured: at most 0.51 on average, and 0.4 % of the pixels apart.
            EXPECT_LT(static_cast<double>(difference) / pixels, 2.0);
            EXPECT_LT(apart, pixels / 100);
        }
    }
}

TEST(Faces, TheFirstInstalledFamilyIsTaken) {
    struct Case {
        QStringList families;
        QString chosen;
    };
    const Case cases[] = {
        {.families = {"Liberation Sans"}, .chosen = "Liberation Sans"},
        {.families = {"No Such Face Anywhere", "Liberation Serif", "Liberation Sans"},
         .chosen = "Liberation Serif"},
        // Shipped by two foundries, it is listed as "P052 [urw]" and "P052 [UKWN]".
        {.families = {"No Such Face Anywhere", "P052"}, .chosen = "P052"},
        {.families = {"no such face anywhere", "liberation sans"}, .chosen = "liberation sans"},
    };
    for (const Case& one : cases) {
        const QFont font = InstalledFace(one.families, QFont::SansSerif, 9.75, true);
        EXPECT_EQ(font.family(), one.chosen) << one.families.join(u',').toStdString();
        EXPECT_EQ(Family(font), one.chosen.toLower());
        EXPECT_DOUBLE_EQ(font.pointSizeF(), 9.75);
        EXPECT_TRUE(font.bold());
    }
}

TEST(Faces, NoInstalledFamilyFallsBackOnTheStyleHint) {
    const QFont font = InstalledFace({QStringLiteral("No Such Face"), QStringLiteral("Nor This")},
                                     QFont::Serif, 12);
    EXPECT_EQ(font.styleHint(), QFont::Serif);
    EXPECT_FALSE(QFontInfo(font).family().isEmpty());
    EXPECT_FALSE(font.bold());
}

TEST(Faces, DebianHasACloseFaceForEachWindowsFace) {
    EXPECT_EQ(Family(InstalledFace(PlainFaces(), QFont::SansSerif, 8.25)), "liberation sans");
    EXPECT_EQ(Family(InstalledFace(TitleCapitalFaces(), QFont::Serif, 12)), "p052");
}

} // namespace
} // namespace halvory
