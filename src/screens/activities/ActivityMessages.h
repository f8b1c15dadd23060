/*
 * Names the numeric ids that the activity screens pass to getMessage, so that the calling code
 * reads as words; the values are neither contiguous nor in order, so look through the whole list
 * before adding one.
 */
#pragma once
// Message ids that the activity screens show.
namespace activitymsg {

constexpr int FailureTitle = 18;
constexpr int Newest = 88;
// The list footer's resting text; it gives way to Loading while a further page is on its way.
constexpr int PullToLoad = 96;
constexpr int Loading = 98;
constexpr int LevelSuffix = 112;
constexpr int Tip = 242;
constexpr int ActivitiesTitle = 1004;
constexpr int Leaderboards = 1097;
constexpr int Ranking = 1013;
constexpr int JudgeButton = 1019;
constexpr int StartsIn = 1020;
constexpr int Rules = 1021;
constexpr int RankNow = 1035;
constexpr int LadderRanking = 1054;
constexpr int OwnLadderTitle = 1059;
constexpr int RankFinal = 1067;
constexpr int Days = 1068;
constexpr int Hours = 1069;
constexpr int Minutes = 1070;
constexpr int Seconds = 1071;
constexpr int JoinEnded = 1073;
constexpr int AlreadySubmitted = 1078;
constexpr int NothingToJudge = 1080;
constexpr int JudgingNotStarted = 1081;
constexpr int OfferJudging = 1082;
constexpr int Score = 1088;
constexpr int JoinLadderLevel = 1093;
constexpr int JudgingOver = 1099;
constexpr int JudgeAward = 1139;
// Joined straight onto the comment count, so any space between the two has to be part of the
// message.
constexpr int CommentsSuffix = 2000;
// Stands between the two names of a reply and is hidden when a comment answers nobody.
constexpr int RepliedTo = 2001;
constexpr int NoMoreEntries = 810016;
constexpr int LoadFailed = 810017;
// Shown when a further page fails with the end-of-list code; any other failure there shows
// ActivitiesFailed.
constexpr int NoMoreActivities = 810018;
constexpr int ActivitiesFailed = 810019;
constexpr int LadderBoard = 1032;
constexpr int DrawingBoard = 1033;
constexpr int JudgeBoard = 1034;
constexpr int LadderScore = 1036;
constexpr int DrawingScore = 1037;
constexpr int Accuracy = 1038;
constexpr int RankBeyond = 1049;
constexpr int WealthBoard = 1106;
constexpr int WealthPage = 1107;
constexpr int WealthScore = 1108;
constexpr int DrawingPage = 1537;
constexpr int LadderPage = 1538;
constexpr int JudgePage = 1539;
constexpr int Percent = 1560;
constexpr int JudgedCount = 200192;
constexpr int NoMoreRows = 810020;
constexpr int RowsFailed = 810021;
constexpr int OpenUntil = 810022;

}  // namespace activitymsg
