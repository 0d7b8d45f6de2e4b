// Writes the pixels of PNG images into a C++ source, so that the program shows its icon without
// starting an image reader. Usage: morvane-embed-icon OUTPUT.cpp NAME IMAGE.png...
// Each image becomes one EmbeddedImage of ARGB32 pixels, in the order given, and
// NAME the span of them all.
#include <QImage>
#include <QSaveFile>
#include <QTextStream>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fputs("usage: morvane-embed-icon OUTPUT.cpp NAME IMAGE.png...\n", stderr);
        return 2;
    }
    // Written whole or not at all, so that a failed run leaves no half array for the build.
    QSaveFile output(QString::fromLocal8Bit(argv[1]));
    if (!output.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "morvane-embed-icon: cannot write %s\n", argv[1]);
        return 1;
    }
    QTextStream out(&output);
    out << "// Generated from the icon PNGs by morvane-embed-icon; do not edit.\n"
           "#include \"ui/embedded_image.h\"\n\n"
           "namespace morvane {\nnamespace {\n\n";
    QString images;
    constexpr int kFirstImage = 3;
    for (int index = kFirstImage; index < argc; ++index) {
        const QImage image =
            QImage(QString::fromLocal8Bit(argv[index])).convertToFormat(QImage::Format_ARGB32);
        if (image.isNull()) {
            std::fprintf(stderr, "morvane-embed-icon: cannot read %s\n", argv[index]);
            return 1;
        }
        const QString name = QStringLiteral("kPixels%1").arg(index - kFirstImage);
        out << "constexpr std::uint32_t " << name << "[] = {";
        for (int y = 0; y < image.height(); ++y) {
            const auto* row = reinterpret_cast<const quint32*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                out << ((x % 8 == 0) ? "\n    " : " ") << "0x"
                    << QString::number(row[x], 16).rightJustified(8, u'0') << "u,";
            }
        }
        out << "\n};\n\n";
        images +=
            QStringLiteral("    {%1, %2, %3},\n").arg(image.width()).arg(image.height()).arg(name);
    }
    out << "constexpr EmbeddedImage kImages[] = {\n"
        << images
        << "};\n\n}  // namespace\n\n"
        // Declared extern here too, so that the name is seen from other files however it is named.
        << "extern const std::span<const EmbeddedImage> " << argv[2] << ";\n"
        << "const std::span<const EmbeddedImage> " << argv[2] << " = kImages;\n\n"
        << "}  // namespace morvane\n";
    out.flush();
    if (out.status() != QTextStream::Ok || !output.commit()) {
        std::fprintf(stderr, "morvane-embed-icon: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
