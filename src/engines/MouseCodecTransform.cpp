#include "engines/MouseCodecTransform.h"

#include "platform/InstallLayout.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <QTextStream>
#include <cmath>
#include <utility>

namespace {
constexpr char kMagic[] = "tarvo-mouse-codec-transform 1";
constexpr int kMaxDimensions = 64;
constexpr qint64 kMaxFileBytes = 256 * 1024;
} // namespace

MouseCodecTransform::Fit::Fit(int dimensions)
    : m_dimensions(dimensions), m_xx(size_t((dimensions + 1) * (dimensions + 1)), 0.0),
      m_xy(size_t((dimensions + 1) * dimensions), 0.0) {}

void MouseCodecTransform::Fit::add(const float *codec, const float *clean) {
    const int n = m_dimensions + 1;
    auto x = [&](int i) { return i < m_dimensions ? double(codec[i]) : 1.0; };
    for (int i = 0; i < n; ++i) {
        const double xi = x(i);
        for (int j = 0; j < n; ++j)
            m_xx[size_t(i * n + j)] += xi * x(j);
        for (int k = 0; k < m_dimensions; ++k)
            m_xy[size_t(i * m_dimensions + k)] += xi * double(clean[k]);
    }
    ++m_frames;
}

std::optional<MouseCodecTransform> MouseCodecTransform::Fit::solve(const QString &frontEnd) const {
    const int n = m_dimensions + 1;
    if (m_dimensions <= 0 || m_dimensions > kMaxDimensions || m_frames < 10LL * n)
        return std::nullopt;
    // Gaussian elimination with partial pivoting on [XtX | XtY].
    std::vector<double> a = m_xx;
    std::vector<double> b = m_xy;
    for (int col = 0; col < n; ++col) {
        int pivot = col;
        for (int row = col + 1; row < n; ++row) {
            if (std::abs(a[size_t(row * n + col)]) > std::abs(a[size_t(pivot * n + col)]))
                pivot = row;
        }
        if (std::abs(a[size_t(pivot * n + col)]) < 1e-9 * double(m_frames))
            return std::nullopt; // the frames do not decide this coefficient
        for (int j = 0; j < n; ++j)
            std::swap(a[size_t(col * n + j)], a[size_t(pivot * n + j)]);
        for (int k = 0; k < m_dimensions; ++k)
            std::swap(b[size_t(col * m_dimensions + k)], b[size_t(pivot * m_dimensions + k)]);
        for (int row = 0; row < n; ++row) {
            if (row == col)
                continue;
            const double factor = a[size_t(row * n + col)] / a[size_t(col * n + col)];
            for (int j = col; j < n; ++j)
                a[size_t(row * n + j)] -= factor * a[size_t(col * n + j)];
            for (int k = 0; k < m_dimensions; ++k)
                b[size_t(row * m_dimensions + k)] -= factor * b[size_t(col * m_dimensions + k)];
        }
    }
    // Row i of b / a_ii is the weight of input i in each output; the map wants output rows.
    std::vector<double> rows(size_t(m_dimensions * n));
    for (int out = 0; out < m_dimensions; ++out) {
        for (int in = 0; in < n; ++in)
            rows[size_t(out * n + in)] = b[size_t(in * m_dimensions + out)] / a[size_t(in * n + in)];
    }
    return MouseCodecTransform(m_dimensions, frontEnd, std::move(rows));
}

MouseCodecTransform::MouseCodecTransform(int dimensions, QString frontEnd, std::vector<double> rows)
    : m_dimensions(dimensions), m_frontEnd(std::move(frontEnd)), m_rows(std::move(rows)) {}

QString MouseCodecTransform::shippedFile() {
    return InstallLayout::installedOrBuilt(TARVO_INSTALLED_CODEC_TRANSFORM, TARVO_SOURCE_CODEC_TRANSFORM);
}

std::optional<MouseCodecTransform> MouseCodecTransform::read(const QString &path, QString *error) {
    auto fail = [&](const QString &why) -> std::optional<MouseCodecTransform> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(file.errorString());
    if (file.size() > kMaxFileBytes)
        return fail(QStringLiteral("too large"));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (lines.size() < 3 || lines[0] != QLatin1String(kMagic))
        return fail(QStringLiteral("not a codec transform"));
    if (!lines[1].startsWith(QLatin1String("frontend ")))
        return fail(QStringLiteral("no front end"));
    const QString frontEnd = lines[1].mid(9);
    const int dimensions = int(lines.size()) - 2;
    if (dimensions > kMaxDimensions)
        return fail(QStringLiteral("too many rows"));
    std::vector<double> rows;
    rows.reserve(size_t(dimensions * (dimensions + 1)));
    for (int row = 0; row < dimensions; ++row) {
        const QStringList values = lines[row + 2].split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (values.size() != dimensions + 1)
            return fail(QStringLiteral("row %1 has %2 values, not %3")
                            .arg(row + 1)
                            .arg(values.size())
                            .arg(dimensions + 1));
        for (const QString &value : values) {
            bool ok = false;
            const double number = value.toDouble(&ok);
            if (!ok || !std::isfinite(number))
                return fail(QStringLiteral("row %1 holds \"%2\"").arg(row + 1).arg(value.left(20)));
            rows.push_back(number);
        }
    }
    return MouseCodecTransform(dimensions, frontEnd, std::move(rows));
}

bool MouseCodecTransform::write(const QString &path) const {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QTextStream out(&file);
    out << kMagic << "\nfrontend " << m_frontEnd << "\n";
    const int n = m_dimensions + 1;
    for (int row = 0; row < m_dimensions; ++row) {
        for (int col = 0; col < n; ++col)
            out << (col ? " " : "") << QString::number(m_rows[size_t(row * n + col)], 'g', 8);
        out << "\n";
    }
    out.flush();
    return file.commit();
}

void MouseCodecTransform::apply(float *cepstrum) const {
    const int n = m_dimensions + 1;
    double mapped[kMaxDimensions];
    for (int row = 0; row < m_dimensions; ++row) {
        const double *weights = &m_rows[size_t(row * n)];
        double sum = weights[m_dimensions];
        for (int col = 0; col < m_dimensions; ++col)
            sum += weights[col] * double(cepstrum[col]);
        mapped[row] = sum;
    }
    for (int row = 0; row < m_dimensions; ++row)
        cepstrum[row] = float(mapped[row]);
}
