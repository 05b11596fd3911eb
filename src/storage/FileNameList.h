#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// File names laid end to end in one text: listing tens of thousands of contacts costs a few
// blocks of memory instead of one per name.
class FileNameList {
public:
    qsizetype size() const { return qsizetype(m_ends.size()); }
    bool isEmpty() const { return m_ends.empty(); }

    QStringView at(qsizetype i) const
    {
        const qsizetype from = i == 0 ? 0 : qsizetype(m_ends[std::size_t(i - 1)]);
        return QStringView(m_text).sliced(from, qsizetype(m_ends[std::size_t(i)]) - from);
    }

    void append(QStringView name)
    {
        m_text.append(name);
        m_ends.push_back(quint32(m_text.size()));
    }

    void appendLatin1(QLatin1StringView name)
    {
        m_text.append(name);
        m_ends.push_back(quint32(m_text.size()));
    }

    QStringList toStringList() const
    {
        QStringList names;
        names.reserve(size());
        for (qsizetype i = 0; i < size(); ++i)
            names.append(at(i).toString());
        return names;
    }

    qsizetype bytes() const
    {
        return m_text.capacity() * qsizetype(sizeof(QChar)) +
               qsizetype(m_ends.capacity() * sizeof(quint32));
    }

private:
    QString m_text;
    std::vector<quint32> m_ends; // where each name ends in m_text
};
