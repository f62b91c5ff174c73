#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <map>
#include <memory>

namespace Report {

class AbstractView;
class ColumnLayout;

// One note of a layout run about content that did not fit. The view is the key by which
// a discarded trial layout takes its notes back; it is not owned. A view that goes while
// the run goes on (a page written and released) is forgotten first: its notes then carry no
// view, so that a later view at the same address never takes them back.
struct LayoutMessage
{
    enum Code
    {
        TextCut = 2,       // a text line was cut to the available width
        ContentDropped = 3 // content did not fit and was dropped
    };

    int code = 0;
    int dataIndex = -1;
    const AbstractView *view = nullptr;
    QString text;
    // Set by the context: the messages of a run in the order they came.
    quint64 sequence = 0;

    bool operator==(const LayoutMessage &other) const
    {
        return code == other.code && dataIndex == other.dataIndex && view == other.view &&
               text == other.text;
    }
};

// Progress (per mille), cancellation and messages of one layout run. Every block flow
// polls IsCancelled before each child; CancelLayouting cannot be undone.
class LayoutContext : public QObject
{
    Q_OBJECT
public:
    explicit LayoutContext(QObject *parent = nullptr);
    ~LayoutContext() override;

    // The column widths shared by the tables laid out under the key in this run; made with
    // the target width when absent (an existing record keeps its target).
    ColumnLayout *GetColumnLayout(const QString &key, float target);

    virtual void AddMessage(const LayoutMessage &message);
    virtual QList<LayoutMessage> GetMessages() const { return m_messages; }
    // Removes every message of the view; none removes the messages that carry no view.
    virtual void RemoveMessages(const AbstractView *view);
    // Whether a message of that code names the view.
    bool HasMessage(const AbstractView *view, int code) const;
    // The mark of the next message; the messages between two marks are those that came
    // in between.
    quint64 GetMessageMark() const { return m_nextSequence; }
    // The views of the messages that came between the marks go (a page written and
    // released, a row measured on a view of its own): the messages stay, without a view.
    void ForgetViews(quint64 from, quint64 to);
    virtual bool IsCancelled() const { return m_cancelled; }

    // A trial layout that is thrown away takes back every message it added, those of the
    // views below it included: the flow notes the count before and truncates to it.
    int GetMessageCount() const { return m_messages.size(); }
    void TruncateMessages(int count);

    int GetStepPos() const { return m_stepPos; }
    int GetMaxSteps() const { return m_maxSteps; }
    int GetProgress() const { return m_progress; }

public slots:
    virtual void IncrLayoutMaxStep(int incr);
    void IncrLayoutMaxStep() { IncrLayoutMaxStep(1); }
    virtual void IncrLayoutStep(int incr);
    void IncrLayoutStep() { IncrLayoutStep(1); }
    virtual void Reset(int maxSteps);
    void Reset() { Reset(0); }
    virtual void SetIncrementMaxWithPos(bool flag) { m_incrementMaxWithPos = flag; }
    virtual void SetLayoutStepPos(int pos);
    virtual void SetLayoutMaxSteps(int steps);
    virtual void CancelLayouting() { m_cancelled = true; }

signals:
    void LayoutProgressChanged(long perMille);

private:
    void PublishProgress();

    bool m_cancelled = false;
    int m_stepPos = 0;
    int m_maxSteps = 0;
    int m_progress = 0;
    bool m_incrementMaxWithPos = false;
    QList<LayoutMessage> m_messages;
    // How many messages each view has: most views have none, and a long table asks for
    // every row and page, so the list is searched only for views that have some.
    QHash<const AbstractView *, int> m_perView;
    quint64 m_nextSequence = 1;
    std::map<QString, std::unique_ptr<ColumnLayout>> m_columnLayouts;
};

} // namespace Report
