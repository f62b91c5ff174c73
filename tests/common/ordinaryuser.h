#pragma once
// Rights of an ordinary user for the test that runs as root, for whom a folder's mode refuses
// nothing: a read-only folder is then read-only for the code under test too. The user is the
// unprivileged "nobody", so everything the code must reach on its way (the temporary folders
// above it, a file it reads) has to be open to others; ReachableByOthers does that.

#include <QFile>
#include <QString>

#include <vector>

#include <grp.h>
#include <sys/types.h>
#include <unistd.h>

namespace kivtest {

class OrdinaryUser
{
public:
    OrdinaryUser() : m_root(geteuid() == 0)
    {
        if (!m_root)
            return;
        // The groups go too: root's group would still open what its group may, and a folder
        // of root's is root's group's. Each call acts on every thread of the process (glibc),
        // and the real and saved user stay root, so the destructor can take it all back.
        const int count = getgroups(0, nullptr);
        if (count >= 0) {
            m_groups.resize(std::size_t(count));
            if (getgroups(count, m_groups.data()) != count)
                return;
        }
        m_gid = getegid();
        m_groupsLeft = setgroups(0, nullptr) == 0;
        m_gidLeft = m_groupsLeft && setegid(kNobody) == 0;
        m_ok = m_gidLeft && seteuid(kNobody) == 0;
    }
    ~OrdinaryUser()
    {
        if (m_ok)
            (void)seteuid(0);
        if (m_gidLeft)
            (void)setegid(m_gid);
        if (m_groupsLeft)
            (void)setgroups(m_groups.size(), m_groups.data());
    }
    OrdinaryUser(const OrdinaryUser &) = delete;
    OrdinaryUser &operator=(const OrdinaryUser &) = delete;

    // False only when the test runs as root and could not leave its rights.
    [[nodiscard]] bool Ok() const { return !m_root || m_ok; }

    // Lets others through a folder (a temporary folder is its owner's alone), keeping the
    // owner's rights as they are.
    static bool ReachableByOthers(const QString &folder)
    {
        return QFile::setPermissions(folder, QFile::permissions(folder) | QFile::ReadOther |
                                                 QFile::ExeOther);
    }

private:
    // The unprivileged user and group "nobody" / "nogroup".
    static constexpr uid_t kNobody = 65534;
    bool m_root;
    bool m_ok = false;
    bool m_groupsLeft = false;
    bool m_gidLeft = false;
    gid_t m_gid = 0;
    std::vector<gid_t> m_groups;
};

} // namespace kivtest
