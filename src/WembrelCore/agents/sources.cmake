target_sources(WembrelCore PRIVATE
  agents/AIProviderID.h
  agents/AgentKeys.h
  agents/AgentKind.h
  agents/ModelPrice.cpp
  agents/ModelPrice.h
  agents/PriceTable.cpp
  agents/PriceTable.h
  agents/AgentTimeline.cpp
  agents/AgentTimeline.h
  agents/AgentTimelineFile.cpp
  agents/AgentTimelineFile.h
  agents/AgentSessionGroups.cpp
  agents/AgentSessionGroups.h
  agents/AgentActivity.cpp
  agents/AgentActivity.h
  agents/AgentHistory.cpp
  agents/AgentHistory.h
  agents/AgentHistoryBuilder.cpp
  agents/AgentHistoryBuilder.h
  agents/AgentSessionFeeds.cpp
  agents/AgentSessionFeeds.h
  agents/AgentModelName.cpp
  agents/AgentModelName.h
  agents/AgentSteps.cpp
  agents/AgentSteps.h
  agents/AgentStepExtractor.cpp
  agents/AgentStepExtractor.h
  agents/ClaudeCodeParser.cpp
  agents/ClaudeCodeParser.h
  agents/CodexParser.cpp
  agents/CodexParser.h
  agents/CommandStep.cpp
  agents/CommandStep.h
  agents/GitBranchSniffer.cpp
  agents/GitBranchSniffer.h
  agents/JSONLTailer.cpp
  agents/JSONLTailer.h
  agents/LimitPace.cpp
  agents/LimitPace.h
  agents/ResetText.cpp
  agents/ResetText.h
  agents/RestartRule.cpp
  agents/RestartRule.h
  agents/ResumeCommand.cpp
  agents/ResumeCommand.h
  agents/ResumeTerminal.cpp
  agents/ResumeTerminal.h
  agents/AgentAskAlert.cpp
  agents/AgentAskAlert.h
  agents/SessionTitle.cpp
  agents/SessionTitle.h
  agents/SimdFields.h
  agents/SimdLine.h
  agents/LineScan.h
  agents/TranscriptLines.cpp
  agents/TranscriptLines.h
  agents/TranscriptLinesKernel.h
  agents/TranscriptLinesBaseline.cpp
  agents/StepTitle.cpp
  agents/StepTitle.h
  agents/TerminalFocus.cpp
  agents/TerminalFocus.h
  agents/TerminalScripting.cpp
  agents/TerminalScripting.h
  agents/TerminalWindowRaiser.h
  agents/TranscriptTimestamp.cpp
  agents/TranscriptTimestamp.h
  agents/TokenUsage.cpp
  agents/SessionRowModel.cpp
  agents/SessionRowModel.h
  agents/UsageViewModel.cpp
  agents/UsageViewModel.h
  agents/TokenUsage.h
  agents/UsageAggregator.cpp
  agents/UsageHeatmap.cpp
  agents/UsageIndexer.cpp
  agents/UsageIndexerScan.cpp
  agents/UsageIndexerQueries.cpp
  agents/ClaudeProjectFolders.cpp
  agents/UsageLimits.h
  agents/UsageHeatmap.h
  agents/UsageIndexer.h
  agents/AgentAsk.h
  agents/AgentAsk.cpp
  agents/AgentAskContent.cpp
  agents/AgentAskMetrics.h
  agents/AgentAskMetrics.cpp
  agents/AgentAskRelay.h
  agents/AgentAskRelay.cpp
  agents/AgentAskSocket.h
  agents/AgentAskSocket.cpp
  agents/ClaudeAskHook.h
  agents/ClaudeAskHook.cpp
  agents/ClaudeTranscriptWatch.h
  agents/ClaudeTranscriptWatch.cpp
  agents/CommandRisk.h
  agents/CommandRisk.cpp
  agents/AISetup.h
  agents/UsageAggregator.h
  agents/AIMetrics.h
  agents/AIMetrics.cpp
  agents/AISessionDetail.cpp
  agents/AISessionDetail.h
  agents/AISummaryPolicy.h
  agents/AISummaryPolicy.cpp
  agents/AgentKeys.cpp
  agents/UsageLimits.cpp
  agents/AISettingsRules.cpp
  agents/AISettingsRules.h
  agents/BoundedRead.cpp
  agents/BoundedRead.h
  agents/ClaudeAccounts.cpp
  agents/ClaudeAccounts.h
  agents/ClaudeOAuth.cpp
  agents/ClaudeOAuth.h
  agents/ClaudeStatusline.cpp
  agents/ClaudeStatusline.h
  agents/LimitEventText.cpp
  agents/LimitEventText.h
  agents/LimitTexts.cpp
  agents/LimitTexts.h
  agents/StatuslineHelper.cpp
  agents/StatuslineHelper.h
  agents/StatuslineSnippets.cpp
  agents/StatuslineSnippets.h
)

# The hot transcript line readers, one build per simdjson kernel: each file gets
# its kernel's instructions and TranscriptLines picks the one the processor runs.
# They stay out of the unity batches and the precompiled Qt headers, so nothing
# built with these instructions is shared with the rest of the program.
set(_quendle_line_kernels agents/TranscriptLinesBaseline.cpp)
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64)$")
  target_sources(WembrelCore PRIVATE
    agents/TranscriptLinesWestmere.cpp
    agents/TranscriptLinesHaswell.cpp
    agents/TranscriptLinesIcelake.cpp)
  set_source_files_properties(agents/TranscriptLinesWestmere.cpp PROPERTIES
    COMPILE_OPTIONS "-msse4.2;-mpclmul;-mpopcnt")
  set_source_files_properties(agents/TranscriptLinesHaswell.cpp PROPERTIES
    COMPILE_OPTIONS "-mavx2;-mbmi;-mpclmul;-mlzcnt;-mpopcnt")
  set_source_files_properties(agents/TranscriptLinesIcelake.cpp PROPERTIES
    COMPILE_OPTIONS "-mavx512f;-mavx512dq;-mavx512cd;-mavx512bw;-mavx512vl;-mavx512vbmi;-mavx512vbmi2;-mavx2;-mbmi;-mpclmul;-mlzcnt;-mpopcnt")
  # Optimised even in debug builds: unoptimised, the files would hand the linker
  # out-of-line copies of shared inline code built with these instructions.
  set_property(SOURCE agents/TranscriptLinesWestmere.cpp agents/TranscriptLinesHaswell.cpp
    agents/TranscriptLinesIcelake.cpp APPEND PROPERTY COMPILE_OPTIONS "-O2")
  list(APPEND _quendle_line_kernels
    agents/TranscriptLinesWestmere.cpp agents/TranscriptLinesHaswell.cpp agents/TranscriptLinesIcelake.cpp)
endif()
set_source_files_properties(${_quendle_line_kernels} PROPERTIES
  SKIP_UNITY_BUILD_INCLUSION ON SKIP_PRECOMPILE_HEADERS ON)
