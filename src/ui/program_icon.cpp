#include "ui/program_icon.h"

#include <QString>

namespace halvory {
namespace {

// The sizes rendered from each SVG by icons/render and built into the binary.
constexpr int RenderedSizes[] = {16, 24, 32, 48, 64, 128, 256};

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

} // namespace

QIcon ProgramIcon() {
    return IconFromResources(QStringLiteral("halvory"));
}

QIcon HelpIcon() {
    return IconFromResources(QStringLiteral("halvory-help"));
}

} // namespace halvory
