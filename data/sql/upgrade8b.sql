-- Step 8 of the upgrade, second script: the old send status mapped onto the new columns; any other value leaves them
-- null.

update [frm] set
    [valid] = case
        when [status] in (1, 2) then N'?'
        when [status] in (100, 110, 200, 300, 400) then N'O'
    end,
    [sigtype] = case
        when [status] in (1, 100) then N'Q'
        when [status] in (2, 110) then N'A'
        when [status] in (200, 300, 400) and [sigform] is not null then N'Q'
        when [status] in (200, 300, 400) then N'A'
    end,
    [gate] = case when [status] in (200, 300, 400) then N'P' end,
    [sendstat] = case
        when [status] = 0 then 0
        when [status] in (1, 2, 20) then 1
        when [status] in (100, 110, 120) then 2
        when [status] = 200 then 5
        when [status] = 300 then 4
        when [status] = 400 then 9
    end;

create index [sendstat] on [frm] ([sendstat]);
