#pragma once

#include <QString>
#include <optional>
#include <vector>

// An affine map from the offline recogniser's cepstra of speech heard through the mouse's SBC
// codec onto the cepstra of the same speech heard clean. It is fitted by least squares on frames
// of both versions of the same recordings (tools/codec-offset writes the one Tarvo ships), so
// it learns the channel and nothing of the words or the speakers. The cepstra it maps are those
// of one front end, which the file names: for any other front end the numbers mean nothing.
class MouseCodecTransform {
public:
    // Least-squares fit of clean frames from codec frames, frame by frame.
    class Fit {
    public:
        explicit Fit(int dimensions);
        void add(const float *codec, const float *clean);
        // None without enough frames to decide every coefficient.
        std::optional<MouseCodecTransform> solve(const QString &frontEnd) const;

    private:
        int m_dimensions;
        long long m_frames = 0;
        std::vector<double> m_xx; // (d+1) x (d+1): codec frames with a constant 1, against themselves
        std::vector<double> m_xy; // (d+1) x d: against the clean frames
    };

    // The file Tarvo ships, installed or in the source tree; empty if neither is there.
    static QString shippedFile();
    // None, with the reason, for a file that is missing or is not a well-formed transform.
    static std::optional<MouseCodecTransform> read(const QString &file, QString *error = nullptr);
    bool write(const QString &file) const;

    int dimensions() const { return m_dimensions; }
    QString frontEnd() const { return m_frontEnd; }
    // Maps one frame of `dimensions()` coefficients in place.
    void apply(float *cepstrum) const;

private:
    MouseCodecTransform(int dimensions, QString frontEnd, std::vector<double> rows);

    int m_dimensions = 0;
    QString m_frontEnd;
    std::vector<double> m_rows; // d rows of d coefficients and an offset
};
