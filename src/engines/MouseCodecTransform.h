#pragma once

#include <QString>
#include <optional>
#include <vector>

// A map from the offline recogniser's log filter-bank spectrum of speech heard through the
// mouse's SBC codec onto the cepstrum of the same speech heard clean. The codec's damage lives in
// the spectrum: it empties the upper subbands of quiet sounds and quantises the rest, so each
// filter's energy bends towards a floor. The map is linear in each filter's log energy and in the
// parts of it above three knots per filter (the quartiles of that filter in the fitted speech),
// plus an offset. It is fitted by least squares on frames of both versions of the same recordings
// (tools/codec-offset writes the one Tarvo ships), so it learns the channel and nothing of the
// words or the speakers. Its numbers belong to one front end, which the file names: for any other
// front end they mean nothing.
class MouseCodecTransform {
public:
    static constexpr int kKnots = 3;

    // Least-squares fit of clean cepstra from codec spectra, frame by frame.
    class Fit {
    public:
        Fit(int filters, int cepstra);
        void add(const float *codecSpectrum, const float *cleanCepstrum);
        // None without enough frames to decide every weight.
        std::optional<MouseCodecTransform> solve(const QString &frontEnd) const;

    private:
        int m_filters;
        int m_cepstra;
        std::vector<float> m_codec; // frames of m_filters values
        std::vector<float> m_clean; // frames of m_cepstra values
    };

    // The file Tarvo ships, installed or in the source tree; empty if neither is there.
    static QString shippedFile();
    // None, with the reason, for a file that is missing or is not a well-formed transform.
    static std::optional<MouseCodecTransform> read(const QString &file, QString *error = nullptr);
    bool write(const QString &file) const;

    int filters() const { return m_filters; }
    int cepstra() const { return m_cepstra; }
    QString frontEnd() const { return m_frontEnd; }
    // The clean cepstrum (`cepstra()` values) of one frame of codec spectrum (`filters()` values).
    void apply(const float *codecSpectrum, float *cepstrum) const;

private:
    MouseCodecTransform(int filters, int cepstra, QString frontEnd, std::vector<double> knots,
                        std::vector<double> rows);
    // The map's inputs for one frame: the spectrum, its parts above each row of knots, and 1.
    static void inputsOf(const float *spectrum, int filters, const std::vector<double> &knots,
                         double *inputs);
    static int inputCount(int filters) { return filters * (kKnots + 1) + 1; }

    int m_filters = 0;
    int m_cepstra = 0;
    QString m_frontEnd;
    std::vector<double> m_knots; // kKnots rows of m_filters values, rising
    std::vector<double> m_rows;  // m_cepstra rows of inputCount() weights
};
