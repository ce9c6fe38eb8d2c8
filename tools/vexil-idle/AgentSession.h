#pragma once
// AgentSession: the running agent. Connects the idle source, the session's lock and
// inhibitors and the saver process to the IdleAgent rules, and says on stderr what it
// does, one "vexil-idle: ..." line per step.

#include <QObject>
#include <QTimer>
#include <memory>

#include "IdleAgent.h"
#include "IdleSource.h"
#include "SaverProcess.h"
#include "ScreenSaverService.h"
#include "SessionState.h"

namespace vexil::idle {

class AgentSession : public QObject, private IdleAgentHost {
    Q_OBJECT
  public:
    // `service` may be null (we do not serve org.freedesktop.ScreenSaver).
    AgentSession(std::unique_ptr<IdleSource> source, std::unique_ptr<ScreenSaverService> service,
                 std::filesystem::path saver, int afterSeconds);
    ~AgentSession() override;

    bool saverRunning() const { return agent_.state() == IdleAgent::State::Running; }

  signals:
    // The idle source went away: the agent cannot go on.
    void failed();

  private:
    bool sessionLocked() override;
    bool screenInhibited() override;
    bool startSaver() override;
    void stopSaver() override;

    // Runs one event through the rules and reports what changed.
    template <typename Event>
    void step(Event&& event);

    std::unique_ptr<IdleSource> source_;
    std::unique_ptr<ScreenSaverService> service_;
    SessionState session_;
    SaverProcess saver_;
    std::filesystem::path saverPath_;
    int afterSeconds_;
    IdleAgent agent_{*this};
    // While held, the lock and the inhibitors are asked again now and then: not every
    // service says when its last inhibitor goes.
    QTimer recheck_;
};

}  // namespace vexil::idle
