#pragma once

#include "WembrelCore/agents/ClaudeOAuth.h"

#include <QString>

namespace quendle {

class HttpTransport;

// The account poll's two outside reaches on Linux: Claude Code keeps its sign-in
// in ".credentials.json" in its configuration folder (read only, never through a
// link, never kept), and the one request goes out through the app's HTTPS client,
// to the endpoint's host only and without following redirects.
namespace ClaudeAccountAccess {

QString credentialFile(const QString &home, const QString &claudeConfigDir);
ClaudeOAuth::Reader credentialReader(const QString &home, const QString &claudeConfigDir);
ClaudeOAuth::Transport transport(HttpTransport &http);

} // namespace ClaudeAccountAccess

} // namespace quendle
