// The four word tables placed in the program by the assembler, as the generator
// wrote them less the CR bytes: no resource system, nothing to unpack at start.
// The build passes their paths (QUORVANE_TABLE_1..4) and makes this file depend
// on them.
#define QUORVANE_STR2(x) #x
#define QUORVANE_STR(x) QUORVANE_STR2(x)

asm(".section .rodata.quorvane_word_tables,\"a\"\n"
    ".balign 16\n"
    ".globl quorvane_word_tables\n"
    ".type quorvane_word_tables, @object\n"
    "quorvane_word_tables:\n"
    ".4byte 1f - quorvane_word_tables, 2f - quorvane_word_tables\n"
    ".4byte 3f - quorvane_word_tables, 4f - quorvane_word_tables\n"
    ".4byte 5f - quorvane_word_tables\n"
    "1: .incbin " QUORVANE_STR(
        QUORVANE_TABLE_1) "\n"
                          "2: .incbin " QUORVANE_STR(
                              QUORVANE_TABLE_2) "\n"
                                                "3: .incbin " QUORVANE_STR(
                                                    QUORVANE_TABLE_3) "\n"
                                                                      "4: .incbin " QUORVANE_STR(
                                                                          QUORVANE_TABLE_4) "\n"
                                                                                            "5:\n"
                                                                                            ".size "
                                                                                            "quorva"
                                                                                            "ne_"
                                                                                            "word_"
                                                                                            "tables"
                                                                                            ", 5b "
                                                                                            "- "
                                                                                            "quorva"
                                                                                            "ne_"
                                                                                            "word_"
                                                                                            "tables"
                                                                                            "\n"
                                                                                            ".previ"
                                                                                            "ous"
                                                                                            "\n");
