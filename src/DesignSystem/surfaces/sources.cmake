target_sources(DesignSystem PRIVATE)
