target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  clipboard/ClipItemTest.cpp
  clipboard/ClipHistoryTest.cpp
  clipboard/ClipRulesTest.cpp
  clipboard/SnippetRulesTest.cpp
  clipboard/LinkPreviewTest.cpp
  clipboard/ClipDisplayTest.cpp
  clipboard/ClipCopyTest.cpp
)
