#pragma once

#include <QChar>
#include <QString>

class QDebug;

// A text value made of parts split by one separator character and optionally ended by a
// remark behind a second character: account ids with segments ("1000:01:A"), and the ids
// under which the segments themselves are kept ("::A" is segment A of level 2). A small
// value type holding the two characters only; the value is always passed in. Reentrant.
class TipoCampoConParti
{
public:
    // Where a part lies in a value: its index (-2 for the remark, -1 for none), its first
    // character and the position just behind it.
    struct PartPosInfo
    {
        int id = -1;
        int start = -1;
        int end = -1;

        bool operator==(const PartPosInfo &other) const
        {
            return id == other.id && start == other.start && end == other.end;
        }
        bool operator!=(const PartPosInfo &other) const { return !(*this == other); }
    };

    // A null remarkChar means values carry no remark.
    explicit TipoCampoConParti(QChar separator = QLatin1Char(':'), QChar remarkChar = QChar())
        : separator(separator), remarkChar(remarkChar)
    {
    }
    virtual ~TipoCampoConParti() = default;
    TipoCampoConParti(const TipoCampoConParti &) = default;
    TipoCampoConParti &operator=(const TipoCampoConParti &) = default;

    [[nodiscard]] uint GetPartCount(const QString &value) const;
    [[nodiscard]] QString GetPartByIndex(const QString &value, int index,
                                         PartPosInfo *info = nullptr) const;
    [[nodiscard]] QString GetPartAtPos(const QString &value, int pos,
                                       PartPosInfo *info = nullptr) const;
    [[nodiscard]] QString GetPartId(const QString &value, int index) const;
    [[nodiscard]] QString GetRemark(const QString &value) const;

    void SetPartAtPos(QString &value, int pos, const QString &part,
                      PartPosInfo *info = nullptr) const;
    void SetPartById(QString &value, int index, const QString &part,
                     PartPosInfo *info = nullptr) const;
    void DeletePartAtPos(QString &value, int pos) const;
    void DeletePartById(QString &value, int index) const;
    void SetRemark(QString &value, const QString &remark) const;
    void RemoveRemark(QString &value) const;

    // Segment ids always use ":", whatever the instance's separator: the chart of accounts
    // stores them that way.
    [[nodiscard]] static QString ConstructId(const QString &text, int level);
    [[nodiscard]] static QString ConstructIdNotAssigned(int level);
    [[nodiscard]] static QString GetSegmentNotAssigned();

    bool operator==(const TipoCampoConParti &other) const
    {
        return separator == other.separator && remarkChar == other.remarkChar;
    }
    bool operator!=(const TipoCampoConParti &other) const { return !(*this == other); }

    QChar separator;
    QChar remarkChar;

private:
    [[nodiscard]] int RemarkIndex(const QString &value) const;
    [[nodiscard]] PartPosInfo LocateById(const QString &value, int index) const;
    [[nodiscard]] PartPosInfo LocateAtPos(const QString &value, int pos) const;
    void Normalize(QString &value) const;
};

QDebug operator<<(QDebug debug, const TipoCampoConParti &parts);
QDebug operator<<(QDebug debug, const TipoCampoConParti::PartPosInfo &info);
