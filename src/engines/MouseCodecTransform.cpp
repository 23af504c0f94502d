/*
 * Fits, stores and applies a piecewise-linear map from codec filter-bank spectra to clean cepstra.
 * Fit collects paired frames; solve takes each filter's quartiles as knots, builds normal
 * equations over the inputs that inputsOf makes, and solves them into one weight row per cepstrum.
 * read and write carry the same knots and rows through a line-based text file, and apply evaluates
 * the rows on one frame. Fitting and applying both go through inputsOf, so the knot layout and the
 * input order must agree in solve, apply and the file.
 */
#include "engines/MouseCodecTransform.h"

#include "platform/InstallLayout.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <QTextStream>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {
// Must be the first line of every file; read rejects any other first line.
constexpr char kMagic[] = "tarvo-mouse-codec-transform 2";
constexpr int kMaxFilters = 64;
constexpr int kMaxCepstra = 64;
// The largest input count: 64 filters with three knots give 64 × 4 + 1 = 257. The fixed arrays in
// solve and apply have this size, which is why filters are capped at kMaxFilters.
constexpr int kMaxInputs = kMaxFilters * (MouseCodecTransform::kKnots + 1) + 1;
// read refuses larger files before reading them.
constexpr qint64 kMaxFileBytes = 256 * 1024;

// The numbers of a line, or none if one is not a finite number or their count is not `count`.
std::optional<std::vector<double>> numbersOf(const QString &line, int count) {
    // Empty parts are skipped, so runs of spaces between numbers are allowed.
    const QStringList values = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (values.size() != count)
        return std::nullopt;
    std::vector<double> numbers;
    for (const QString &value : values) {
        bool ok = false;
        const double number = value.toDouble(&ok);
        if (!ok || !std::isfinite(number))
            return std::nullopt;
        numbers.push_back(number);
    }
    return numbers;
}
} // namespace

MouseCodecTransform::Fit::Fit(int filters, int cepstra) : m_filters(filters), m_cepstra(cepstra) {}

// Copies exactly m_filters and m_cepstra values, so both pointers must have at least that many.
void MouseCodecTransform::Fit::add(const float *codecSpectrum, const float *cleanCepstrum) {
    m_codec.insert(m_codec.end(), codecSpectrum, codecSpectrum + m_filters);
    m_clean.insert(m_clean.end(), cleanCepstrum, cleanCepstrum + m_cepstra);
}

std::optional<MouseCodecTransform> MouseCodecTransform::Fit::solve(const QString &frontEnd) const {
    // The sizes are checked here because the constructor accepts any value, and the fixed input
    // array needs filters ≤ kMaxFilters.
    if (m_filters <= 0 || m_filters > kMaxFilters || m_cepstra <= 0 || m_cepstra > kMaxCepstra)
        return std::nullopt;
    const int n = inputCount(m_filters);
    const size_t frames = m_codec.size() / size_t(m_filters);
    // Needs at least ten frames per unknown weight; for example, 25 filters give n = 101 inputs
    // and so need 1010 frames.
    if (frames < size_t(10 * n))
        return std::nullopt;

    // Each filter's quartiles in this speech.
    std::vector<double> knots(size_t(kKnots * m_filters));
    std::vector<float> values(frames);
    for (int f = 0; f < m_filters; ++f) {
        for (size_t i = 0; i < frames; ++i)
            values[i] = m_codec[i * size_t(m_filters) + size_t(f)];
        for (int k = 0; k < kKnots; ++k) {
            // Knot k is the value at index frames × (k+1) / 4 after a partial sort; for example,
            // 1000 frames give indices 250, 500 and 750. nth_element reorders values, which is why
            // they are refilled for each filter.
            const auto at = values.begin() + std::ptrdiff_t(frames * size_t(k + 1) / (kKnots + 1));
            std::nth_element(values.begin(), at, values.end());
            knots[size_t(k * m_filters + f)] = *at;
        }
    }

    // Normal equations [XtX | XtY], solved by Gaussian elimination with partial pivoting.
    std::vector<double> a(size_t(n * n), 0.0);
    // b has one column per cepstrum, so a single elimination solves every output at once.
    std::vector<double> b(size_t(n * m_cepstra), 0.0);
    std::array<double, kMaxInputs> x{};
    for (size_t frame = 0; frame < frames; ++frame) {
        inputsOf(&m_codec[frame * size_t(m_filters)], m_filters, knots, x.data());
        const float *clean = &m_clean[frame * size_t(m_cepstra)];
        for (int i = 0; i < n; ++i) {
            // A zero input adds nothing to either sum; the parts above a knot are zero whenever
            // the value lies below it.
            if (x[size_t(i)] == 0.0)
                continue;
            for (int j = 0; j < n; ++j)
                a[size_t(i * n + j)] += x[size_t(i)] * x[size_t(j)];
            for (int c = 0; c < m_cepstra; ++c)
                b[size_t(i * m_cepstra + c)] += x[size_t(i)] * double(clean[c]);
        }
    }
    std::vector<double> scale(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        scale[size_t(i)] = std::max(1.0, a[size_t(i * n + i)]);
    for (int col = 0; col < n; ++col) {
        int pivot = col;
        for (int row = col + 1; row < n; ++row) {
            if (std::abs(a[size_t(row * n + col)]) > std::abs(a[size_t(pivot * n + col)]))
                pivot = row;
        }
        // For example, a filter that never rises above its top knot leaves that input always zero,
        // so its column has no pivot.
        if (std::abs(a[size_t(pivot * n + col)]) < 1e-10 * scale[size_t(col)])
            return std::nullopt; // the frames do not decide this weight
        for (int j = 0; j < n; ++j)
            std::swap(a[size_t(col * n + j)], a[size_t(pivot * n + j)]);
        for (int c = 0; c < m_cepstra; ++c)
            std::swap(b[size_t(col * m_cepstra + c)], b[size_t(pivot * m_cepstra + c)]);
        // Eliminates above as well as below the pivot (Gauss-Jordan), leaving a diagonal matrix.
        // Each weight is then b divided by the diagonal, with no back substitution. Entries left
        // of col are already zero, so j starts at col.
        for (int row = 0; row < n; ++row) {
            if (row == col)
                continue;
            const double factor = a[size_t(row * n + col)] / a[size_t(col * n + col)];
            if (factor == 0.0)
                continue;
            for (int j = col; j < n; ++j)
                a[size_t(row * n + j)] -= factor * a[size_t(col * n + j)];
            for (int c = 0; c < m_cepstra; ++c)
                b[size_t(row * m_cepstra + c)] -= factor * b[size_t(col * m_cepstra + c)];
        }
    }
    // Row i of b / a_ii is the weight of input i in each output; the map keeps output rows.
    std::vector<double> rows(size_t(m_cepstra * n));
    for (int out = 0; out < m_cepstra; ++out) {
        for (int in = 0; in < n; ++in)
            rows[size_t(out * n + in)] = b[size_t(in * m_cepstra + out)] / a[size_t(in * n + in)];
    }
    return MouseCodecTransform(m_filters, m_cepstra, frontEnd, std::move(knots), std::move(rows));
}

MouseCodecTransform::MouseCodecTransform(int filters, int cepstra, QString frontEnd,
                                         std::vector<double> knots, std::vector<double> rows)
    : m_filters(filters), m_cepstra(cepstra), m_frontEnd(std::move(frontEnd)), m_knots(std::move(knots)),
      m_rows(std::move(rows)) {}

// Layout: inputs[f] is the raw value, inputs[(k+1)·filters + f] is max(0, value − knot k), and the
// last input is 1. For example, a value of 5 with knots 2, 4 and 6 gives 5, 3, 1, 0 and then the
// constant 1. inputs must have inputCount(filters) slots.
void MouseCodecTransform::inputsOf(const float *spectrum, int filters, const std::vector<double> &knots,
                                   double *inputs) {
    for (int f = 0; f < filters; ++f) {
        const double value = spectrum[f];
        inputs[f] = value;
        for (int k = 0; k < kKnots; ++k)
            inputs[(k + 1) * filters + f] = std::max(0.0, value - knots[size_t(k * filters + f)]);
    }
    inputs[inputCount(filters) - 1] = 1.0;
}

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
    if (lines.isEmpty() || lines[0] != QLatin1String(kMagic))
        return fail(QStringLiteral("not a codec transform"));
    if (lines.size() < 3 || !lines[1].startsWith(QLatin1String("frontend ")))
        return fail(QStringLiteral("no front end"));
    // mid(9) drops the nine characters of "frontend ".
    const QString frontEnd = lines[1].mid(9);
    const QStringList size = lines[2].split(QLatin1Char(' '), Qt::SkipEmptyParts);
    bool filtersOk = false;
    bool cepstraOk = false;
    // Expects exactly "size F C"; any other token count leaves the ok flags false, and the size is
    // rejected.
    const int filters = size.size() == 3 ? size[1].toInt(&filtersOk) : 0;
    const int cepstra = size.size() == 3 ? size[2].toInt(&cepstraOk) : 0;
    if (size.value(0) != QLatin1String("size") || !filtersOk || !cepstraOk || filters <= 0 ||
        filters > kMaxFilters || cepstra <= 0 || cepstra > kMaxCepstra)
        return fail(QStringLiteral("no size, or a size out of range"));
    // For example, "size 25 13" needs 3 + 3 + 13 = 19 non-empty lines.
    if (lines.size() != 3 + kKnots + cepstra)
        return fail(QStringLiteral("%1 lines, not %2").arg(lines.size()).arg(3 + kKnots + cepstra));
    std::vector<double> knots;
    for (int k = 0; k < kKnots; ++k) {
        const QString &line = lines[3 + k];
        const auto numbers =
            line.startsWith(QLatin1String("knots ")) ? numbersOf(line.mid(6), filters) : std::nullopt;
        if (!numbers)
            return fail(QStringLiteral("knot row %1 is not %2 numbers").arg(k + 1).arg(filters));
        knots.insert(knots.end(), numbers->begin(), numbers->end());
    }
    std::vector<double> rows;
    for (int row = 0; row < cepstra; ++row) {
        const auto numbers = numbersOf(lines[3 + kKnots + row], inputCount(filters));
        if (!numbers)
            return fail(QStringLiteral("row %1 is not %2 numbers").arg(row + 1).arg(inputCount(filters)));
        rows.insert(rows.end(), numbers->begin(), numbers->end());
    }
    return MouseCodecTransform(filters, cepstra, frontEnd, std::move(knots), std::move(rows));
}

bool MouseCodecTransform::write(const QString &path) const {
    // QSaveFile writes to a temporary file, and commit replaces the target only if every write
    // succeeded, so a failed write leaves the old file in place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QTextStream out(&file);
    out << kMagic << "\nfrontend " << m_frontEnd << "\nsize " << m_filters << ' ' << m_cepstra << '\n';
    const auto writeRow = [&](const double *values, int count) {
        for (int i = 0; i < count; ++i)
            out << (i ? " " : "") << QString::number(values[i], 'g', 8);
        out << '\n';
    };
    for (int k = 0; k < kKnots; ++k) {
        out << "knots ";
        writeRow(&m_knots[size_t(k * m_filters)], m_filters);
    }
    const int n = inputCount(m_filters);
    for (int row = 0; row < m_cepstra; ++row)
        writeRow(&m_rows[size_t(row * n)], n);
    out.flush();
    return file.commit();
}

void MouseCodecTransform::apply(const float *codecSpectrum, float *cepstrum) const {
    const int n = inputCount(m_filters);
    // A zeroed fixed array means no allocation per frame; read and solve both keep m_filters ≤
    // kMaxFilters, so the inputs fit. cepstrum must have m_cepstra slots.
    std::array<double, kMaxInputs> inputs{};
    inputsOf(codecSpectrum, m_filters, m_knots, inputs.data());
    for (int row = 0; row < m_cepstra; ++row) {
        const double *weights = &m_rows[size_t(row * n)];
        double sum = 0.0;
        for (int i = 0; i < n; ++i)
            sum += weights[i] * inputs[size_t(i)];
        cepstrum[row] = float(sum);
    }
}
