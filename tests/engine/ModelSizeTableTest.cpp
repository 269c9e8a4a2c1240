// The product constants of all nine anchor sizes, cell by cell, as the model table holds
// them. The expected cells are written out here independently of the engine's own table,
// so that a changed cell of any size fails.
#include <gtest/gtest.h>

#include <array>

#include "engine/Vek.h"

namespace vek {
namespace {

// Values[k - 1] belongs to size k; Values[8] is the special anchor built below.
struct TSizeCells {
  const char* Key;
  std::array<double, 9> Values;
};

// Screw and weld lengths per size that differ from each other and from the defaults,
// so that a rule taking the wrong size shows.
constexpr TVEKL kScrewLengths{{51, 52, 53, 54, 55, 56, 57, 58}};
constexpr TVEKL kWeldLengths{{31, 32, 33, 34, 35, 36, 37, 38}};

// A special anchor whose every field is different, so that a key reading the wrong
// field shows.
// clang-format off
constexpr TVEKSpecialAnchor kDistinctSpecialAnchor{
    .H = 901, .B = 902, .B2 = 903, .T = 904, .R = 905, .C_nom_i = 906, .C_nom_e = 907,
    .Phi = 908, .I = 909, .O = 910, .D_con = 932, .El_con = 911, .A = 912, .D_1 = 913,
    .A_Sp_S = 914, .D_w = 915, .A_sp = 931, .B_sp = 933, .A_tp = 930, .T_tp = 929,
    .D_s = 916, .S = 917, .N_t = 918, .H_t = 919, .B_t = 920, .T_t = 921, .G_t = 934,
    .C_t = 922, .El_t = 923, .L_t = 924, .S_t_t_t = 925, .D_L = 926, .d_J = 927, .L_ws = 928};
// clang-format on

// B500B reinforcement: covers 25 and 35 for the standard sizes.
// clang-format off
constexpr TSizeCells kCells[] = {
    //  key                    size 1     2     3     4     5     6     7     8    special
    {"L_max_admin",        {3000, 3000, 3000, 2500, 2500, 2500, 1150,  900, 3000}},
    {"h",                  {  45,   50,   54,   67,   70,   84,   84,   85,  901}},
    {"b",                  {  74,   79,   94,  111,  122,  133,  148,  144,  902}},
    {"b_2",                {  20,   20, 25.5,   27,   33,   33,   40,   40,  903}},
    {"t",                  {   3,    3,    4,    4,    5,    5,    6,    8,  904}},
    {"r_",                 {   3,    3,  3.5,  3.5,    4,    4,    8,    8,  905}},
    {"c_nom_i",            {  25,   25,   25,   25,   25,   25,   25,   25,  906}},
    {"c_nom_e",            {  35,   35,   35,   35,   35,   35,   35,   35,  907}},
    {"phi",                {  10,   10,   12,   14,   14,   16,   16,   20,  908}},
    {"i",                  {  40,   40,   50,   60,   70,   75,   90,   90,  909}},
    {"o",                  {   5,    7,    7,    7,    7,    8,    8,   10,  910}},
    {"l_con",              { 360,  360,  450,  510,  510,  580,  580,  720,  911}},
    {"h_br_min",           { 360,  360,  450,  510,  510,  580,  580,  720,  911}},
    {"a_w",                {   2,    2,    3,    3,    4,    4,    4,  5.5,  912}},
    {"d_1",                {  16,   16,   20,   24,   27,   27,   30,   30,  913}},
    {"A_Sp=S",             { 157,  157,  245,  353,  459,  459,  561,  561,  914}},
    {"length_bolt",        {  51,   52,   53,   54,   55,   56,   57,   58,  915}},
    {"alpha",              {0.49, 0.49, 0.49, 0.49, 0.49, 0.49, 0.49, 0.49, 0.49}},
    {"d_s",                {  12,   16,   16,   16,   20,   20,   20,   20,  916}},
    {"S",                  {  18,   24,   24,   24,   30,   30,   30,   30,  917}},
    {"n_t",                {   4,    5,    5,    5,    7,    7,    7,    7,  918}},
    {"h_t",                { 1.5,  1.5,  1.5,  1.5,  1.5,  1.5,  1.5,  1.5,  919}},
    {"b_t",                {   3,    3,    3,    3,    3,    3,    3,    3,  920}},
    {"t_t",                { 2.5,    3,    3,    3,    4,    4,    4,    4,  921}},
    {"c_t",                {  28,   33,   33,   33,   42,   42,   42,   42,  922}},
    {"l_t",                {  39,   48,   48,   48,   63,   63,   63,   63,  923}},
    {"L_t",                {  76,   92,   92,   92,  124,  124,  124,  124,  924}},
    {"s_t-t_t",            {   3,    4,    4,    4,    5,    5,    5,    5,  925}},
    {"d_l",                {  13,   17,   17,   17,   21,   21,   21,   21,  926}},
    {"d_J",                {  17,   17,   21,   25,   28,   28,   31,   31,  927}},
    {"serratedWasher_L_t", {  76,   92,   92,   92,  124,  124,  124,  124,  924}},
    {"l_w",                {  31,   32,   33,   34,   35,   36,   37,   38,  928}},
    {"u",                  {  15,   15,   20,   20,   25,   25,   25,   25,  929}},
    {"_a",                 {  60,   60,   60,   90,   90,   90,  110,  110,  930}},
    {"s_",                 {   3,    4,    4,    4,    8,    8,    8,    8,  904}},
    {"_c",                 {  40,   65,   65,   65,   80,   80,   80,   80,  931}},
};
// clang-format on

TEST(ModelSizeTable, EveryCellOfTheNineSizesMatchesTheDesignTable) {
  for (int size = 1; size <= 9; ++size) {
    SCOPED_TRACE(testing::Message() << "size " << size);
    TVek vek(size);
    vek.SetIsRebarNr(false);
    vek.SetLVek(kScrewLengths);
    vek.SetLws(kWeldLengths);
    vek.SetSpecialAnchor(kDistinctSpecialAnchor);
    vek.PreCalculateModelDB(true);

    const TKeyTable<double>& model = vek.GetModelDB();
    EXPECT_EQ(model.Count(), std::size(kCells));
    for (const TSizeCells& row : kCells) {
      ASSERT_TRUE(model.Contains(row.Key)) << row.Key;
      EXPECT_EQ(model[row.Key], row.Values[static_cast<std::size_t>(size - 1)]) << row.Key;
    }
  }
}

}  // namespace
}  // namespace vek
